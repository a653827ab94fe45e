// The converter window's load after the splash tick: open the database with its key, fill
// the three lists, read the defaults and refresh the summary panel.

#include "benchsupport.h"
#include "converter/frmquantix.h"
#include "converter/startup.h"
#include "database/connection.h"
#include "database/settings.h"

#include <QDir>

namespace {

void BM_ConverterWindowLoad(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    for (auto _ : state) {
        qx::converter::frmQuantix window(folder);
        window.Form_Load();
        benchmark::DoNotOptimize(window.dbcInputUnits);
    }
}
BENCHMARK(BM_ConverterWindowLoad)->Unit(benchmark::kMillisecond);

// As the program runs it: the start-up check has opened the database (and derived the key)
// before the splash, and hands its connection to the window's load.
void BM_ConverterWindowLoadAfterCheck(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    for (auto _ : state) {
        state.PauseTiming();
        auto check = qx::converter::checkDatabase(folder);
        state.ResumeTiming();
        qx::converter::frmQuantix window(folder, std::move(check.connection));
        window.Form_Load();
        benchmark::DoNotOptimize(window.dbcInputUnits);
    }
}
BENCHMARK(BM_ConverterWindowLoadAfterCheck)->Unit(benchmark::kMillisecond);

// The start-up check as a whole (key derivation, tables, damage check, write check), and the
// damage check alone on an open connection: what reading every page costs.
void BM_StartupCheck(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    for (auto _ : state) {
        auto check = qx::converter::checkDatabase(folder);
        if (!check.ok())
            state.SkipWithError("start-up check failed");
        benchmark::DoNotOptimize(check);
    }
}
BENCHMARK(BM_StartupCheck)->Unit(benchmark::kMillisecond);

void BM_DamageCheck(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    const QString path = QDir(folder).filePath(QStringLiteral("conversions.mdb"));
    const QString password = qx::db::Settings::load(folder).password;
    for (auto _ : state) {
        // A fresh connection, keyed and past its first read, so the check reads and decrypts
        // every page as it does at start-up.
        state.PauseTiming();
        auto connection = qx::db::Connection::open(path, password);
        state.ResumeTiming();
        connection.checkIntact();
    }
}
BENCHMARK(BM_DamageCheck)->Unit(benchmark::kMillisecond);

// The window's controls alone, without the load, to tell the two apart.
void BM_ConverterWindowControls(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    for (auto _ : state) {
        qx::converter::frmQuantix window(folder);
        benchmark::DoNotOptimize(window.dbcInputUnits);
    }
}
BENCHMARK(BM_ConverterWindowControls)->Unit(benchmark::kMillisecond);

} // namespace

QX_BENCHMARK_MAIN()
