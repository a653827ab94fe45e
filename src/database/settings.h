#pragma once
// The program's settings, read from quantix.ini in the program folder. Missing keys take
// their built-in defaults. The password is handed to the database only: never shown,
// logged or written.

#include <QString>

namespace qx::db {

struct Settings {
    QString password;
    QString makerName;
    QString makerWeb;
    QString makerAddress;
    // [Data] Folder=user: keep the user's database in the user's data folder even where the
    // program folder is writable (see datafolder.h).
    bool userDataFolder = false;

    static Settings load(const QString& programDir);
    static QString fileName() { return QStringLiteral("quantix.ini"); }
};

} // namespace qx::db
