#include "database/checkstamp.h"

#include "database/keycache.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace qx::db::checkstamp {

namespace {

// The cache entry of a file: named by a digest of its absolute path.
QString entryName(const QString& path) {
    const QByteArray where = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    return QStringLiteral("checked-") +
           QString::fromLatin1(
               QCryptographicHash::hash(where, QCryptographicHash::Sha256).toHex().left(32));
}

// The digest of the file as it stands (32 bytes), or nothing where it cannot be read.
QByteArray stamp(const QString& path) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    const QByteArray text = QByteArray::number(quint64(st.st_dev)) + ' ' +
                            QByteArray::number(quint64(st.st_ino)) + ' ' +
                            QByteArray::number(qint64(st.st_size)) + ' ' +
                            QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
                            QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ' ' +
                            QByteArray::number(qint64(st.st_ctim.tv_sec)) + '.' +
                            QByteArray::number(qint64(st.st_ctim.tv_nsec));
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256);
}

} // namespace

bool intactSinceLastCheck(const QString& path) {
    const QByteArray now = stamp(path);
    return !now.isEmpty() && keycache::read(entryName(path)) == now;
}

void recordIntact(const QString& path) {
    const QByteArray now = stamp(path);
    if (now.isEmpty())
        keycache::remove(entryName(path));
    else
        keycache::write(entryName(path), now);
}

} // namespace qx::db::checkstamp
