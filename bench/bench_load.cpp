// The converter window's load after the splash tick: open the database with its key, fill
// the three lists, read the defaults and refresh the summary panel.

#include "benchsupport.h"
#include "converter/frmquantix.h"
#include "converter/startup.h"
#include "database/connection.h"
#include "database/keyderivation.h"
#include "database/settings.h"

#include <QDir>
#include <sqlite3.h>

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

// The database key (PBKDF2-HMAC-SHA1, 64,000 rounds, 32 bytes, OpenSSL): derived (0), and
// read from the cache as every open after the first one does (1).
void BM_KeyDerivation(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    const QString path = QDir(folder).filePath(QStringLiteral("conversions.mdb"));
    const QByteArray password = qx::db::Settings::load(folder).password.toUtf8();
    const bool cached = state.range(0) == 1;
    qx::db::Connection::open(path, QString::fromUtf8(password)); // keeps the key
    sqlite3* handle = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    const int before = qx::db::keyDerivations();
    for (auto _ : state) {
        auto key = qx::db::DatabaseKey::forFile(handle, path, password, cached);
        benchmark::DoNotOptimize(key.given());
    }
    sqlite3_close_v2(handle);
    if (cached && qx::db::keyDerivations() != before)
        state.SkipWithError("the key was derived");
}
BENCHMARK(BM_KeyDerivation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Opening the database: with the key derived (its cache emptied first, 0), and with the key
// kept in the cache (1).
void BM_DatabaseOpen(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = qx::bench::programFolder(dir);
    const QString path = QDir(folder).filePath(QStringLiteral("conversions.mdb"));
    const QString password = qx::db::Settings::load(folder).password;
    const bool cached = state.range(0) == 1;
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            qx::bench::forgetKeptKeys();
            state.ResumeTiming();
        }
        auto connection = qx::db::Connection::open(path, password);
        benchmark::DoNotOptimize(connection.handle());
    }
}
BENCHMARK(BM_DatabaseOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
