#pragma once
// The start-up check run on a worker thread from the first line of main(): the damage check
// reads every page of the database (and the first start derives its key, keycache.h),
// which then overlaps the toolkit's own start.
// The result is taken (the thread joined) before the first window or message is shown.

#include "converter/startup.h"

#include <QString>
#include <thread>

namespace qx::converter {

class EarlyCheck {
public:
    // Starts the check of the database in `programDir` at once.
    explicit EarlyCheck(QString programDir);
    ~EarlyCheck();
    EarlyCheck(const EarlyCheck&) = delete;
    EarlyCheck& operator=(const EarlyCheck&) = delete;

    const QString& programDir() const { return programDir_; }
    // Waits for the check and hands over its result; once only.
    StartupCheck take();

private:
    QString programDir_;
    StartupCheck result_;
    std::thread worker_;
};

// The folder of the running executable, found without an application object (the same
// folder QCoreApplication::applicationDirPath() gives later).
QString executableDir();

} // namespace qx::converter
