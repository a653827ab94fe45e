#include "database/keycache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <openssl/crypto.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx::db::keycache {

namespace {

constexpr qsizetype kKeySize = 32;

QByteArray entryPath(const QString& name) {
    return QFile::encodeName(QDir(folder()).filePath(name));
}

// The folder, made where it is missing; empty where it is not a folder of this user's
// that only they can enter (one of theirs opened to others is closed first).
QByteArray usableFolder() {
    const QString path = folder();
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray encoded = QFile::encodeName(path);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat st;
    if (::stat(encoded.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return {};
    if ((st.st_mode & 0077) != 0 && ::chmod(encoded.constData(), 0700) != 0)
        return {};
    return encoded;
}

bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

QString folder() {
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return QDir(base).filePath(QStringLiteral("quantix"));
}

QByteArray read(const QString& name) {
    const int fd = ::open(entryPath(name).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    QByteArray key;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == kKeySize) {
        key.resize(kKeySize);
        if (::read(fd, key.data(), std::size_t(kKeySize)) != kKeySize) {
            OPENSSL_cleanse(key.data(), std::size_t(key.size()));
            key.clear();
        }
    }
    ::close(fd);
    return key;
}

void write(const QString& name, const QByteArray& key) {
    const QByteArray dir = usableFolder();
    if (dir.isEmpty())
        return;
    // Written beside its place under a temporary name (mkstemp: mode 0600) and renamed over
    // it, so a reader finds the whole key or none.
    QByteArray temporary = dir + "/." + QFile::encodeName(name) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return;
    const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, key.constData(), key.size());
    if (::close(fd) != 0 || !written ||
        ::rename(temporary.constData(), entryPath(name).constData()) != 0)
        ::unlink(temporary.constData());
}

void remove(const QString& name) {
    ::unlink(entryPath(name).constData());
}

} // namespace qx::db::keycache
