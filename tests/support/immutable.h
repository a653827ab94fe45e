#pragma once
// Makes a file or folder unwritable for the life of the object: without write permission,
// and as root (whom permissions do not bind) with the immutable attribute.

#include <QFile>
#include <QProcess>
#include <QString>
#include <unistd.h>

namespace qx::test {

class Immutable {
public:
    explicit Immutable(const QString& path) : path_(path), root_(::geteuid() == 0) {
        if (root_)
            ok_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0;
        else
            ok_ = QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    ~Immutable() { release(); }

    bool ok() const { return ok_; }
    void release() {
        if (!ok_)
            return;
        if (root_)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
        else
            QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner);
        ok_ = false;
    }

private:
    QString path_;
    bool root_;
    bool ok_ = false;
};

} // namespace qx::test
