// The command line's batch mode (--convert -) on the shipped database, from reading the
// lines to the written results: a megabyte of ordinary lines, and one long line of unit
// words ("1 ft ft ft ... m") that no cut splits into two units, at four sizes (4 kB is the
// longest line read; the longer ones are refused).

#include "benchsupport.h"
#include "cli/commandline.h"

#include <QTextStream>

namespace {

const QString& folder() {
    static QTemporaryDir dir;
    static const QString f = qx::bench::programFolder(dir);
    return f;
}

int runBatch(const QString& input) {
    QString inText = input, outText, errText;
    QTextStream in(&inText), out(&outText), err(&errText);
    return qx::cli::run({QStringLiteral("--convert"), QStringLiteral("-")}, folder(), in, out, err);
}

void BM_BatchLongLine(benchmark::State& state) {
    QString line = QStringLiteral("1");
    while (line.size() < state.range(0) - 3)
        line += QStringLiteral(" ft");
    line += QStringLiteral(" m\n");
    folder(); // the database copied once, before timing
    for (auto _ : state)
        benchmark::DoNotOptimize(runBatch(line));
    state.SetBytesProcessed(int64_t(state.iterations()) * line.size());
}
BENCHMARK(BM_BatchLongLine)
    ->Arg(4 << 10)
    ->Arg(16 << 10)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// About 1 MB of the lines a user writes, each converting.
void BM_BatchOrdinaryLines(benchmark::State& state) {
    const QString lines[] = {QStringLiteral("5 feet meters\n"), QStringLiteral("1 3/4 mi km\n"),
                             QStringLiteral("100 °F °C\n"),
                             QStringLiteral("2 square feet sq meters\n"),
                             QStringLiteral("72\tpt\tin\n")};
    QString input;
    for (int i = 0; input.size() < (1 << 20); ++i)
        input += lines[i % 5];
    folder();
    for (auto _ : state)
        benchmark::DoNotOptimize(runBatch(input));
    state.SetBytesProcessed(int64_t(state.iterations()) * input.size());
}
BENCHMARK(BM_BatchOrdinaryLines)->Unit(benchmark::kMillisecond);

} // namespace

QX_BENCHMARK_MAIN()
