#include "database/settings.h"

#include <QDir>
#include <QSettings>

namespace qx::db {

Settings Settings::load(const QString& programDir) {
    QSettings ini(QDir(programDir).filePath(fileName()), QSettings::IniFormat);
    Settings s;
    s.password = ini.value(QStringLiteral("Database/Password"), QStringLiteral("wren")).toString();
    s.makerName = ini.value(QStringLiteral("Maker/Name"), QStringLiteral("The Quantix developers"))
                      .toString();
    s.makerWeb =
        ini.value(QStringLiteral("Maker/Web"), QStringLiteral("https://quantix.example.org"))
            .toString();
    s.makerAddress = ini.value(QStringLiteral("Maker/Address"), QString()).toString();
    s.userDataFolder = ini.value(QStringLiteral("Data/Folder"))
                           .toString()
                           .compare(QLatin1String("user"), Qt::CaseInsensitive) == 0;
    return s;
}

} // namespace qx::db
