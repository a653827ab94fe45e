#pragma once
// What the window benchmarks share: a temporary program folder holding a copy of the
// shipped database, and a main() that runs the benchmarks offscreen.

#include "support/programfolder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace qx::bench {

// The folder, holding a copy of the shipped database and the settings.
inline QString programFolder(const QTemporaryDir& dir) {
    qx::test::copyShippedDatabase(dir);
    return dir.path();
}

inline int runOffscreen(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace qx::bench

#define QX_BENCHMARK_MAIN()                                                                        \
    int main(int argc, char** argv) {                                                              \
        return qx::bench::runOffscreen(argc, argv);                                                \
    }
