// One Convert click end to end (look-ups, chain, factors, formatting, summary) and one unit
// choice (record load, summary refresh), on the shipped database.

#include "benchsupport.h"
#include "converter/frmquantix.h"
#include "platform/boundlist.h"

#include <QLineEdit>

namespace {

struct Window {
    QTemporaryDir dir;
    std::unique_ptr<qx::converter::frmQuantix> w;
    Window() {
        w = std::make_unique<qx::converter::frmQuantix>(qx::bench::programFolder(dir));
        w->Form_Load();
    }
    void choose(qx::platform::BoundList* list, const char* name) {
        list->setCurrentIndex(list->findText(QLatin1String(name)));
        emit list->activated(list->currentIndex());
    }
};

void BM_ConvertClick(benchmark::State& state) {
    Window win;
    win.choose(win.w->dbcInputUnits, "degrees Fahrenheit");
    win.choose(win.w->dbcOutputUnits, "degrees Celsius");
    for (auto _ : state) {
        win.w->txtInputNumber->setText(QStringLiteral("212"));
        win.w->cmdConvert_Click();
        benchmark::DoNotOptimize(win.w->dblResult);
    }
}
BENCHMARK(BM_ConvertClick)->Unit(benchmark::kMicrosecond);

void BM_UnitChoice(benchmark::State& state) {
    Window win;
    win.choose(win.w->dbcOutputUnits, "meters");
    bool flip = false;
    for (auto _ : state) {
        win.choose(win.w->dbcInputUnits, flip ? "feet" : "miles");
        flip = !flip;
        benchmark::DoNotOptimize(win.w->dblUserInputConversion);
    }
}
BENCHMARK(BM_UnitChoice)->Unit(benchmark::kMicrosecond);

} // namespace

QX_BENCHMARK_MAIN()
