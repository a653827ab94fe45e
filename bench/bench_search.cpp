// Finding units as people write them, on the shipped database: one keystroke in the unit
// finder (the search over every name, alias and symbol), opening the finder (reading the
// units with their aliases), resolving names on the command line, and the suggestions for a
// name that is not found.

#include "benchsupport.h"
#include "cli/unitcatalog.h"
#include "database/settings.h"
#include "database/unitaliases.h"
#include "engine/unitsearch.h"

namespace {

qx::db::Connection openShipped(QTemporaryDir& dir) {
    const QString folder = qx::bench::programFolder(dir);
    return qx::db::Connection::open(QDir(folder).filePath(QStringLiteral("conversions.mdb")),
                                    qx::db::Settings::load(folder).password);
}

// What the finder holds after Ctrl+F: every unit of the database.
const qx::engine::UnitSearch& search() {
    static QTemporaryDir dir;
    static auto connection = openShipped(dir);
    static const qx::engine::UnitSearch s(qx::db::readSearchUnits(connection));
    return s;
}

const char* const kTyped[] = {"p",           "ps",         "psi", "km/h",
                              "inch pounds", "water 4 °C", "µm",  "parsnips"};

void BM_SearchKeystroke(benchmark::State& state) {
    const auto& s = search();
    const QString typed = QString::fromUtf8(kTyped[state.range(0)]);
    state.SetLabel(kTyped[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.find(typed, 12));
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

void BM_FinderOpen(benchmark::State& state) {
    QTemporaryDir dir;
    auto connection = openShipped(dir);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::engine::UnitSearch(qx::db::readSearchUnits(connection)));
}
BENCHMARK(BM_FinderOpen)->Unit(benchmark::kMillisecond);

void BM_CatalogLoad(benchmark::State& state) {
    QTemporaryDir dir;
    auto connection = openShipped(dir);
    for (auto _ : state) {
        qx::cli::UnitCatalog catalog(connection);
        benchmark::DoNotOptimize(catalog);
    }
}
BENCHMARK(BM_CatalogLoad)->Unit(benchmark::kMillisecond);

void BM_ResolveName(benchmark::State& state) {
    QTemporaryDir dir;
    auto connection = openShipped(dir);
    const qx::cli::UnitCatalog catalog(connection);
    const QString names[] = {QStringLiteral("kilometers per hour"), QStringLiteral("km/h"),
                             QStringLiteral("KWH"), QStringLiteral("metre"), QStringLiteral("pt")};
    const QString& name = names[state.range(0)];
    state.SetLabel(name.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog.find(name));
}
BENCHMARK(BM_ResolveName)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The suggestions for an unknown name, by the name's length in characters: a mistyped name,
// names around the longest one suggested for, and the 128 kB and 10 MB names of a careless
// script, which get no suggestion and should cost no more than reading them.
void BM_SuggestForUnknown(benchmark::State& state) {
    QTemporaryDir dir;
    auto connection = openShipped(dir);
    const qx::cli::UnitCatalog catalog(connection);
    const QString name = QStringLiteral("kilometrs per hr").leftJustified(state.range(0), u'x');
    state.SetLabel(std::to_string(state.range(0)) + " characters");
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog.closestUnits(name));
}
BENCHMARK(BM_SuggestForUnknown)
    ->Arg(16)
    ->Arg(200)
    ->Arg(201)
    ->Arg(128 * 1024)
    ->Arg(10 * 1024 * 1024)
    ->Unit(benchmark::kMillisecond);

} // namespace

QX_BENCHMARK_MAIN()
