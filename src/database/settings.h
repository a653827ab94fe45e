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

    static Settings load(const QString& programDir);
    static QString fileName() { return QStringLiteral("quantix.ini"); }
};

} // namespace qx::db
