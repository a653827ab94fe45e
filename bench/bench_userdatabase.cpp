// The start's look at the user's copy beside a read-only program folder: the record matches
// the shipped file (file look-ups only), and the shipped file was rebuilt with the same rows
// (its digest read once, the record rewritten). Also the digest of the shipped database.

#include "benchsupport.h"
#include "database/settings.h"
#include "database/shippedcontents.h"
#include "database/userdatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void BM_ShippedContentsDigest(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    const QString password = qx::db::Settings::load(folder).password;
    const QString shipped = QDir(folder).filePath(QStringLiteral("conversions.mdb"));
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::db::contentsDigest(shipped, password));
}
BENCHMARK(BM_ShippedContentsDigest)->Unit(benchmark::kMillisecond);

// Arg 0: the shipped file as recorded. Arg 1: the file's time changed before each start, as
// a rebuild with the same rows leaves it.
void BM_PrepareUserDatabase(benchmark::State& state) {
    QTemporaryDir program, data;
    const QString folder = qx::bench::programFolder(program);
    const QString shipped = QDir(folder).filePath(QStringLiteral("conversions.mdb"));
    qx::db::prepareUserDatabase(folder, data.path());
    QFile file(shipped);
    if (!file.open(QIODevice::ReadWrite)) {
        state.SkipWithError("the shipped database cannot be opened");
        return;
    }
    qint64 seconds = 0;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            state.PauseTiming();
            file.setFileTime(QDateTime::currentDateTime().addSecs(++seconds),
                             QFileDevice::FileModificationTime);
            state.ResumeTiming();
        }
        const auto report = qx::db::prepareUserDatabase(folder, data.path());
        if (report.outcome != qx::db::UserDatabaseReport::Outcome::Unchanged)
            state.SkipWithError("the shipped database was taken for a new one");
    }
}
BENCHMARK(BM_PrepareUserDatabase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

QX_BENCHMARK_MAIN()
