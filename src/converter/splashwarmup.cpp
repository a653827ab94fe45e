#include "converter/splashwarmup.h"

#include "platform/resources.h"

#include <fontconfig/fontconfig.h>
#include <mutex>
#include <thread>

namespace qx::converter {

namespace {

struct Worker {
    std::mutex guard;
    std::thread thread;
    bool started = false;
    // A start-up that ends before the splash is built (the toolkit refusing the display)
    // still waits for the thread rather than ending the program with it running.
    ~Worker() {
        if (thread.joinable())
            thread.join();
    }
};

Worker& worker() {
    static Worker w;
    return w;
}

} // namespace

void startSplashWarmUp() {
    Worker& w = worker();
    const std::lock_guard lock(w.guard);
    if (w.started)
        return;
    w.started = true;
    w.thread = std::thread([] {
        // The toolkit's font database calls FcInit() at its first font; made here, that call
        // finds the configuration loaded.
        FcInit();
        platform::programPicture();
    });
}

void finishSplashWarmUp() {
    Worker& w = worker();
    const std::lock_guard lock(w.guard);
    if (w.thread.joinable())
        w.thread.join();
}

} // namespace qx::converter
