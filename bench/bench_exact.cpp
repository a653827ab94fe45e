// Exact conversions: one rational conversion through the exact chain with its answer text,
// the same read from the shipped database as the command line does it, and 1,000 correct
// digits of a conversion with pi and of a slope (a tangent).

#include "benchsupport.h"
#include "cli/exactcatalog.h"
#include "cli/unitcatalog.h"
#include "database/connection.h"
#include "database/settings.h"
#include "exact/answer.h"
#include "exact/convert.h"
#include "exact/stored.h"

#include <QDir>

namespace {

using namespace qx::exact;

Real value(const char* expression) {
    return *Real::parse(QString::fromLatin1(expression));
}

// 1 US survey mile in kilometers: inches of the survey foot against the international one.
void BM_ExactChain(benchmark::State& state) {
    const ExactFactors mile{value("5280*1200/3937"), 0, 1, 0};
    const ExactFactors km{1, 0, value("1/1000"), 0};
    const ExactPrimary linear{};
    for (auto _ : state) {
        const ExactResult r = convert(Real(3), mile, km, linear);
        benchmark::DoNotOptimize(exactAnswer(r.value).text);
    }
}
BENCHMARK(BM_ExactChain)->Unit(benchmark::kMicrosecond);

struct Shipped {
    QTemporaryDir dir;
    std::optional<qx::db::Connection> db;
    std::optional<qx::cli::UnitCatalog> units;
    std::optional<qx::cli::ExactCatalog> exact;
    Shipped() {
        const QString folder = qx::bench::programFolder(dir);
        db.emplace(
            qx::db::Connection::open(QDir(folder).filePath(QStringLiteral("conversions.mdb")),
                                     qx::db::Settings::load(folder).password));
        units.emplace(*db);
        exact.emplace(*db);
    }
};

// As --convert VALUE FROM TO --exact converts once the units are found.
void BM_ExactShipped(benchmark::State& state) {
    Shipped s;
    const auto* from = s.units->find(QStringLiteral("gallons (US)")).unit;
    const auto* to = s.units->find(QStringLiteral("cubic inches")).unit;
    const Real x = value("7/3");
    for (auto _ : state) {
        const auto route = s.units->convert(7.0 / 3, *from, *to);
        const auto r = s.exact->convert(x, *from, *to, route);
        benchmark::DoNotOptimize(exactAnswer(r->value).text);
    }
}
BENCHMARK(BM_ExactShipped)->Unit(benchmark::kMicrosecond);

// As the converter window converts exactly after each Convert: both unit records, the primary
// conversion, its kind and the exact rows read from the database.
void BM_ExactFromDatabase(benchmark::State& state) {
    Shipped s;
    const Real x = value("7/3");
    for (auto _ : state) {
        const auto r =
            convertStored(*s.db, QStringLiteral("gallons (US)"), QStringLiteral("cubic inches"), x);
        benchmark::DoNotOptimize(exactAnswer(r->value).text);
    }
}
BENCHMARK(BM_ExactFromDatabase)->Unit(benchmark::kMicrosecond);

// The same with the exact rows kept between conversions, as the converter window keeps them.
void BM_ExactCached(benchmark::State& state) {
    Shipped s;
    ExactCache cache;
    const Real x = value("7/3");
    const auto* from = s.units->find(QStringLiteral("gallons (US)")).unit;
    const auto* to = s.units->find(QStringLiteral("cubic inches")).unit;
    const auto route = s.units->convert(7.0 / 3, *from, *to);
    for (auto _ : state) {
        const auto r =
            cache.convert(*s.db, x, from->plural, from->inConversion, from->inAddition, to->plural,
                          to->outConversion, to->outAddition, route.key, route.primary);
        benchmark::DoNotOptimize(exactAnswer(r->value).text);
    }
}
BENCHMARK(BM_ExactCached)->Unit(benchmark::kMicrosecond);

void BM_Digits(benchmark::State& state, const ExactResult& r) {
    for (auto _ : state)
        benchmark::DoNotOptimize(roundedText(r.value, int(state.range(0))));
}

// A revolution in radians (2 pi) and the slope of 1 degree (tan(pi/180) * 100).
void BM_PiDigits(benchmark::State& state) {
    BM_Digits(state, convert(Real(1), {360, 0, 1, 0}, {1, 0, value("pi/180"), 0}, {}));
}
BENCHMARK(BM_PiDigits)->Arg(30)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TangentDigits(benchmark::State& state) {
    BM_Digits(state,
              convert(Real(1), {}, {}, {qx::engine::ConversionKind::Tangent, Real(1), 0, 1, 1}));
}
BENCHMARK(BM_TangentDigits)->Arg(30)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

QX_BENCHMARK_MAIN()
