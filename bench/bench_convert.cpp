// One Convert click end to end (look-ups, chain, factors, formatting, summary), one unit
// choice (record load, summary refresh) and one read of the unit store, on the shipped
// database.

#include "benchsupport.h"
#include "converter/frmquantix.h"
#include "platform/boundlist.h"
#include "support/choose.h"

#include <QLineEdit>

namespace {

using qx::test::chooseText;

struct Window {
    QTemporaryDir dir;
    std::unique_ptr<qx::converter::frmQuantix> w;
    Window() {
        w = std::make_unique<qx::converter::frmQuantix>(qx::bench::programFolder(dir));
        w->Form_Load();
    }
};

void BM_ConvertClick(benchmark::State& state) {
    Window win;
    chooseText(win.w->dbcInputUnits, QStringLiteral("degrees Fahrenheit"));
    chooseText(win.w->dbcOutputUnits, QStringLiteral("degrees Celsius"));
    for (auto _ : state) {
        win.w->txtInputNumber->setText(QStringLiteral("212"));
        win.w->cmdConvert_Click();
        benchmark::DoNotOptimize(win.w->dblResult);
    }
}
BENCHMARK(BM_ConvertClick)->Unit(benchmark::kMicrosecond);

void BM_UnitChoice(benchmark::State& state) {
    Window win;
    chooseText(win.w->dbcOutputUnits, QStringLiteral("meters"));
    bool flip = false;
    for (auto _ : state) {
        chooseText(win.w->dbcInputUnits, flip ? QStringLiteral("feet") : QStringLiteral("miles"));
        flip = !flip;
        benchmark::DoNotOptimize(win.w->dblUserInputConversion);
    }
}
BENCHMARK(BM_UnitChoice)->Unit(benchmark::kMicrosecond);

// Reading every unit (with its symbols and other names) and primary conversion into the unit
// store: once at start-up, while the splash waits, and again after another window wrote rows.
void BM_UnitStoreRead(benchmark::State& state) {
    Window win;
    for (auto _ : state) {
        win.w->unitStore().rowsWritten();
        win.w->unitStore().load();
    }
    benchmark::DoNotOptimize(win.w->unitStore().reads());
}
BENCHMARK(BM_UnitStoreRead)->Unit(benchmark::kMillisecond);

} // namespace

QX_BENCHMARK_MAIN()
