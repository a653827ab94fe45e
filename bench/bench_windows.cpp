// Opening the windows that work on the database themselves (the two worksheets and the
// review window) from the converter window's menu, until the window is shown. Each figure is
// also given as a ratio to one fresh open of the database (its key derivation), which is what
// every opening cost while each window derived the key again.

#include "benchsupport.h"
#include "converter/frmquantix.h"
#include "converter/startup.h"
#include "database/connection.h"
#include "database/settings.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>

namespace {

using qx::converter::frmQuantix;

// The shortest of a few opens of a copy of the database that nothing else holds open.
double freshOpenMs(const QString& folder) {
    QTemporaryDir other;
    const QString path = other.filePath(QStringLiteral("conversions.mdb"));
    QFile::copy(QDir(folder).filePath(QStringLiteral("conversions.mdb")), path);
    const QString password = qx::db::Settings::load(folder).password;
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        auto connection = qx::db::Connection::open(path, password);
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

QWidget* shownWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

void openWindow(benchmark::State& state, QAction* frmQuantix::*menu, const char* name) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    const double fresh = freshOpenMs(folder);
    // The converter window as the program starts it: the check's connection handed over.
    auto* window = new frmQuantix(folder, qx::converter::checkDatabase(folder).connection);
    window->show();
    QApplication::processEvents();
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        (window->*menu)->trigger();
        QWidget* opened = nullptr;
        while (!(opened = shownWindow(name)))
            QApplication::processEvents();
        QApplication::processEvents(); // its first paint
        total += t.nsecsElapsed() / 1e6;
        state.PauseTiming();
        opened->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window->activateWindow();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (state.iterations() > 0) {
        state.counters["ms_per_open"] = total / double(state.iterations());
        state.counters["fresh_db_open_ms"] = fresh;
        state.counters["x_fresh_db_open"] = total / double(state.iterations()) / fresh;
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
