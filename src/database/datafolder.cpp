#include "database/datafolder.h"

#include "database/settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <unistd.h>

namespace qx::db {

QString dataFolder(const QString& programDir) {
    return dataFolder(programDir, isFolderWritable(programDir));
}

QString dataFolder(const QString& programDir, bool programFolderWritable) {
    if (programFolderWritable && !Settings::load(programDir).userDataFolder)
        return programDir;
    return userDataFolder();
}

bool isFolderWritable(const QString& folder) {
    // access() asks the kernel with the real user's rights, which also knows read-only
    // mounts; QFileInfo's permission bits would not.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

QString userDataFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("quantix"));
}

} // namespace qx::db
