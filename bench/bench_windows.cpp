// Opening the windows that work on the database themselves (the two worksheets and the
// review window) from the converter window's menu, until the window is shown and painted.
// Each figure is also given as a ratio to one open of the database with its key derived,
// which every opening cost while each window derived the key again; wall time
// and this process's processor time, the second telling more on a busy machine.

#include "benchsupport.h"
#include "converter/frmquantix.h"
#include "converter/startup.h"
#include "database/connection.h"
#include "database/settings.h"
#include "support/toplevels.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <ctime>

namespace {

using qx::converter::frmQuantix;
using qx::test::shownWindow;

// Milliseconds of processor time used by this process: on a busy machine the wall time
// also counts the waits for a processor.
double cpuMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Cost {
    double wall = 1e9, cpu = 1e9;
};

// The least of a few opens of a copy of the database, each deriving the key.
Cost freshOpen(const QString& folder) {
    QTemporaryDir other;
    const QString path = other.filePath(QStringLiteral("conversions.mdb"));
    QFile::copy(QDir(folder).filePath(QStringLiteral("conversions.mdb")), path);
    const QString password = qx::db::Settings::load(folder).password;
    Cost best;
    for (int i = 0; i < 5; ++i) {
        qx::bench::forgetKeptKeys();
        QElapsedTimer t;
        t.start();
        const double cpu = cpuMs();
        auto connection = qx::db::Connection::open(path, password);
        best.cpu = std::min(best.cpu, cpuMs() - cpu);
        best.wall = std::min(best.wall, t.nsecsElapsed() / 1e6);
    }
    return best;
}

void openWindow(benchmark::State& state, QAction* frmQuantix::*menu, const char* name) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    const Cost fresh = freshOpen(folder);
    // The converter window as the program starts it: the check's connection handed over.
    auto* window = new frmQuantix(folder, qx::converter::checkDatabase(folder).connection);
    window->show();
    QApplication::processEvents();
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const double cpuBefore = cpuMs();
        (window->*menu)->trigger();
        QWidget* opened = nullptr;
        while (!(opened = shownWindow(name)))
            QApplication::processEvents();
        QApplication::processEvents(); // its first paint
        wall += t.nsecsElapsed() / 1e6;
        cpu += cpuMs() - cpuBefore;
        state.PauseTiming();
        opened->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window->activateWindow();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (state.iterations() > 0) {
        const double n = double(state.iterations());
        state.counters["open_ms"] = wall / n;
        state.counters["open_cpu_ms"] = cpu / n;
        state.counters["db_open_ms"] = fresh.wall;
        state.counters["db_open_cpu_ms"] = fresh.cpu;
        state.counters["x_db_open"] = wall / n / fresh.wall;
        state.counters["x_db_open_cpu"] = cpu / n / fresh.cpu;
    }
    delete window;
    QApplication::processEvents();
}

void BM_OpenPrimaryWorksheet(benchmark::State& state) {
    openWindow(state, &frmQuantix::mnuAddPrimary, "frmAddSimple");
}
BENCHMARK(BM_OpenPrimaryWorksheet)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenSecondaryWorksheet(benchmark::State& state) {
    openWindow(state, &frmQuantix::mnuAddSecondary, "frmAddSecondary");
}
BENCHMARK(BM_OpenSecondaryWorksheet)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenReviewWindow(benchmark::State& state) {
    openWindow(state, &frmQuantix::mnuAddReview, "frmAllconversions");
}
BENCHMARK(BM_OpenReviewWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

QX_BENCHMARK_MAIN()
