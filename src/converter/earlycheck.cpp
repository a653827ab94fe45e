#include "converter/earlycheck.h"

#include <QFileInfo>

namespace qx::converter {

EarlyCheck::EarlyCheck(QString programDir)
    : programDir_(std::move(programDir)),
      worker_([this] { result_ = checkDatabase(programDir_); }) {}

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
