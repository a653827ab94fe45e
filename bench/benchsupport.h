#pragma once
// What the window benchmarks share: a temporary program folder holding a copy of the
// shipped database, and a main() that runs the benchmarks offscreen.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace qx::bench {

inline QString programFolder(const QTemporaryDir& dir) {
    for (const char* name : {"conversions.mdb", "quantix.ini"})
        QFile::copy(QDir(QStringLiteral(QUANTIX_PROGRAM_DIR)).filePath(QLatin1String(name)),
                    dir.filePath(QLatin1String(name)));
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
