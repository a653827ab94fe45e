#include "converter/earlycheck.h"

#include <QFileInfo>
#include <QThread>

namespace qx::converter {

EarlyCheck::EarlyCheck(QString programDir) : programDir_(std::move(programDir)) {
    // Qt takes the first thread that asks for its thread data as the main thread. The check
    // creates Qt objects (settings, files) on the worker: this thread asks first, or the
    // worker could be taken for the main thread and the application object found "not
    // created in the main() thread".
    QThread::currentThread();
    worker_ = std::thread([this] { result_ = checkDatabase(programDir_); });
}

EarlyCheck::~EarlyCheck() {
    if (worker_.joinable())
        worker_.join();
}

StartupCheck EarlyCheck::take() {
    if (worker_.joinable())
        worker_.join();
    return std::move(result_);
}

QString executableDir() {
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return exe.isEmpty() ? QString() : QFileInfo(exe).absolutePath();
}

} // namespace qx::converter
