#include "documents/documentfile.h"

#include "documents/rtfreader.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextDocument>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx::documents {

namespace {

// Reads the whole file through the system calls, so that a failure keeps its error number.
int readWhole(const QString& path, QByteArray& data) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (S_ISDIR(info.st_mode)) {
        error = EISDIR;
    } else if (info.st_size > kMaxDocumentBytes) {
        error = EFBIG;
    } else {
        data.resize(qsizetype(info.st_size));
        qsizetype done = 0;
        while (done < data.size()) {
            const ssize_t n = ::read(fd, data.data() + done, size_t(data.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = errno;
                break;
            }
            if (n == 0) {
                data.resize(done); // the file became shorter while it was read
                break;
            }
            done += n;
        }
    }
    ::close(fd);
    return error;
}

} // namespace

int loadDocument(const QString& path, QTextDocument& document) {
    QByteArray data;
    if (const int error = readWhole(path, data))
        return error;
    if (!readRtf(data, document))
        return EINVAL;
    return 0;
}

QString problemText(const QString& firstText, const QString& secondText, const QString& programDir,
                    int error) {
    const QStringList lines = {
        QStringLiteral("Problem:"),
        QString(),
        firstText,
        QString(),
        secondText + QDir::toNativeSeparators(programDir) + QDir::separator() +
            QStringLiteral(", and not be open in any other programs!"),
        QString(),
        QStringLiteral("Error #%1").arg(error),
    };
    return lines.join(QLatin1Char('\n'));
}

} // namespace qx::documents
