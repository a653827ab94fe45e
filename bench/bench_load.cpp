// The converter window's load after the splash tick: open the database with its key, fill
// the three lists, read the defaults and refresh the summary panel.

#include "benchsupport.h"
#include "converter/frmquantix.h"
#include "converter/startup.h"
#include "database/connection.h"
#include "database/keyderivation.h"
#include "database/settings.h"
#include "database/sha1rounds.h"

#include <QDir>
#include <openssl/evp.h>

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

// The database key's derivation (PBKDF2-HMAC-SHA1, 64,000 rounds, 32 bytes): as SQLCipher
// derives it with OpenSSL (0), with OpenSSL's SHA-1 block transform (1) and with the
// processor's SHA instructions (2), as the program derives it where it can.
void BM_KeyDerivation(benchmark::State& state) {
    const QByteArray password("wren"), salt(16, '\x5a');
    const int way = int(state.range(0));
    if (way == 2 && !qx::db::sha1InstructionsAvailable()) {
        state.SkipWithError("no SHA instructions");
        return;
    }
    for (auto _ : state) {
        QByteArray key(32, '\0');
        if (way == 0)
            PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                                   reinterpret_cast<const unsigned char*>(salt.constData()),
                                   int(salt.size()), 64000, int(key.size()),
                                   reinterpret_cast<unsigned char*>(key.data()));
        else
            key = qx::db::pbkdf2HmacSha1(password, salt, 64000, 32,
                                         way == 1 ? qx::db::Sha1Rounds::Portable
                                                  : qx::db::Sha1Rounds::Best);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(BM_KeyDerivation)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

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
