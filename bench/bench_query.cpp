// Answering a query as the desktop search and `quantix QUERY` do, on the shipped database:
// the answer in a running service (warm: the catalogue read, answers not remembered), the
// service's answer as ids and metas (remembered after the first ask), and the first answer
// of a fresh process (opening the database, reading the catalogue, answering).

#include "benchsupport.h"
#include "cli/exactcatalog.h"
#include "cli/queryanswer.h"
#include "cli/unitcatalog.h"
#include "database/settings.h"
#include "search/searchservice.h"

namespace {

qx::db::Connection openShipped(QTemporaryDir& dir) {
    const QString folder = qx::bench::programFolder(dir);
    return qx::db::Connection::open(QDir(folder).filePath(QStringLiteral("conversions.mdb")),
                                    qx::db::Settings::load(folder).password);
}

qx::db::Connection& shipped() {
    static QTemporaryDir dir;
    static auto connection = openShipped(dir);
    return connection;
}

const qx::cli::UnitCatalog& catalog() {
    static const qx::cli::UnitCatalog c(shipped());
    return c;
}

// The exact values beside the catalogue: results exact where the data is, as --convert
// prints them.
const qx::cli::ExactCatalog* exact() {
    static const qx::cli::ExactCatalog e(shipped());
    return &e;
}

const char* const kQueries[] = {"5 ft in m", "60 mph to km/h",  "100 °F",     "1 cup in mL",
                                "firefox",   "5 parsnips in m", "5'7\" in cm"};

void BM_AnswerQuery(benchmark::State& state) {
    const auto& c = catalog();
    const QString query = QString::fromUtf8(kQueries[state.range(0)]);
    state.SetLabel(kQueries[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::cli::answerQuery(c, query, false, exact));
}
BENCHMARK(BM_AnswerQuery)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// A 10,000-character text pasted into the search: refused by its length.
void BM_AnswerHugeText(benchmark::State& state) {
    const auto& c = catalog();
    const QString query = QStringLiteral("5 ft in m ") + QString(10000, u'm');
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::cli::answerQuery(c, query, false));
}
BENCHMARK(BM_AnswerHugeText)->Unit(benchmark::kMicrosecond);

// The service's part of one keystroke in the shell: the ids, then the metas of each id.
void BM_ServiceIdsAndMetas(benchmark::State& state) {
    qx::search::SearchService service(catalog(), exact, {}, 60000);
    const QString query = QString::fromUtf8(kQueries[state.range(0)]);
    state.SetLabel(kQueries[state.range(0)]);
    for (auto _ : state) {
        const QStringList ids = service.resultIds(query);
        for (const QString& id : ids)
            if (const auto r = service.result(id))
                benchmark::DoNotOptimize(r->name() + r->description());
    }
}
BENCHMARK(BM_ServiceIdsAndMetas)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// What a fresh process does before its first answer: open the database (its key kept in
// the cache), read the catalogue, answer (the exact values read only for a number that needs
// them, which "5 ft in m" does not).
void BM_FirstAnswerInFreshProcess(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    const QString password = qx::db::Settings::load(folder).password;
    const QString file = QDir(folder).filePath(QStringLiteral("conversions.mdb"));
    { auto warmKey = qx::db::Connection::open(file, password); } // the key cache filled
    for (auto _ : state) {
        auto connection = qx::db::Connection::open(file, password);
        const qx::cli::UnitCatalog c(connection);
        std::optional<qx::cli::ExactCatalog> e; // read only where a number needs it
        benchmark::DoNotOptimize(qx::cli::answerQuery(c, u"5 ft in m", false, [&] {
            if (!e)
                e.emplace(connection);
            return &*e;
        }));
    }
}
BENCHMARK(BM_FirstAnswerInFreshProcess)->Unit(benchmark::kMillisecond);

} // namespace

QX_BENCHMARK_MAIN()
