// The unit lists in a reader's order: the query of all units sorted by the READER collation
// (built on QCollator) against the same query sorted by the column's case-insensitive
// collation, and one class choice in the window, which re-sorts both unit lists.

#include "benchsupport.h"
#include "converter/frmquantix.h"
#include "database/connection.h"
#include "database/settings.h"
#include "database/statements.h"
#include "platform/boundlist.h"
#include "support/choose.h"

namespace {

// One connection, as the window keeps it: the collation keys of the names stay with it.
void allUnits(benchmark::State& state, const QString& order) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    auto c = qx::db::Connection::open(QDir(folder).filePath(QStringLiteral("conversions.mdb")),
                                      qx::db::Settings::load(folder).password);
    for (auto _ : state) {
        auto r = c.query(qx::db::sql::kAllUnitsSelect + order);
        benchmark::DoNotOptimize(r.rowCount());
    }
}

void BM_AllUnitsReadersOrder(benchmark::State& state) {
    allUnits(state, qx::db::sql::kAllUnitsOrder);
}
BENCHMARK(BM_AllUnitsReadersOrder)->Unit(benchmark::kMillisecond);

void BM_AllUnitsNoCaseOrder(benchmark::State& state) {
    allUnits(state, QStringLiteral(" ORDER BY allconversions.[Input units] ;"));
}
BENCHMARK(BM_AllUnitsNoCaseOrder)->Unit(benchmark::kMillisecond);

// A class choice: both unit lists re-queried and re-sorted for the class.
void BM_ClassChoice(benchmark::State& state) {
    QTemporaryDir dir;
    qx::converter::frmQuantix w(qx::bench::programFolder(dir));
    w.Form_Load();
    bool flip = false;
    for (auto _ : state) {
        const QString cls = flip ? QStringLiteral("Length") : QStringLiteral("Volume");
        qx::test::chooseText(w.dbcUnitClass, cls);
        flip = !flip;
        benchmark::DoNotOptimize(w.dbcInputUnits->count());
    }
}
BENCHMARK(BM_ClassChoice)->Unit(benchmark::kMicrosecond);

} // namespace

QX_BENCHMARK_MAIN()
