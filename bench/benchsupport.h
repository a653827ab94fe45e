#pragma once
// What the window benchmarks share: a temporary program folder holding a copy of the
// shipped database, and a main() that runs the benchmarks offscreen with a temporary cache
// folder (where the database keys are kept) rather than the user's.

#include "database/keycache.h"
#include "support/programfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace qx::bench {

// The folder, holding a copy of the shipped database and the settings.
inline QString programFolder(const QTemporaryDir& dir) {
    qx::test::copyShippedDatabase(dir);
    return dir.path();
}

// Empties the cache of database keys (the temporary one runOffscreen sets), so the next
// open derives its key.
inline void forgetKeptKeys() {
    QDir kept(qx::db::keycache::folder());
    for (const QString& name : kept.entryList(QDir::Files | QDir::Hidden))
        kept.remove(name);
}

inline int runOffscreen(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir cacheHome;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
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
