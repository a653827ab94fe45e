// The import of a user's units file: any bytes written to a file and imported into a small
// conversion database (the tests' fixture: Length with feet and meters, Temperature with
// degrees Celsius and Fahrenheit, and a unit named beyond ASCII).
//
// Invariants, all or nothing: an import either succeeds and its rows are there (as many as
// it reports, marked as the user's, with finite factors, names in composed form, every unit
// defined against a primary unit of its class), or it fails with every refusal naming the
// file and a line of it and the database exactly as before. The shipped rows never change.
// What was imported exports and imports again as the same rows.

#include "cli/exchange.h"
#include "database/error.h"
#include "database/userrows.h"
#include "engine/names.h"
#include "fuzzinput.h"
#include "support/fixturedb.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <sqlite3.h>

using qx::fuzz::check;

namespace {

struct Fixture {
    QTemporaryDir dir{QStringLiteral("/dev/shm/fuzz_import-XXXXXX")};
    QString input = dir.filePath(QStringLiteral("in.units"));
    QString exported = dir.filePath(QStringLiteral("out.units"));
    qx::db::Connection connection = [this] {
        auto c = qx::test::createFixture(dir.filePath(QStringLiteral("conversions.mdb")),
                                         QStringLiteral("wren"));
        // Nothing here needs to survive a crash of the machine.
        c.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        return c;
    }();
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Every row of a table (or of its rows that `where` selects), each as one line of text,
// sorted; without the Index of the unit rows (their place in the table) when asked.
QStringList rows(qx::db::Connection& c, const char* table, const char* where = "1",
                 bool withIndex = true) {
    const qx::db::Results r = c.query(QStringLiteral("SELECT * FROM %1 WHERE %2")
                                          .arg(QLatin1String(table), QLatin1String(where)));
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) {
        QStringList fields;
        for (int col = 0; col < r.columnCount(); ++col)
            if (withIndex ||
                r.columnName(col).compare(QLatin1String("Index"), Qt::CaseInsensitive) != 0)
                fields << r.valueAt(i, col).toString();
        out << fields.join(QChar(0x1f));
    }
    std::sort(out.begin(), out.end());
    return out;
}

QStringList everything(qx::db::Connection& c) {
    return rows(c, "allconversions") + QStringList{QStringLiteral("--")} +
           rows(c, "primaryconversion");
}

QStringList shipped(qx::db::Connection& c) {
    return rows(c, "allconversions", "[user] <> 'yes'") + QStringList{QStringLiteral("--")} +
           rows(c, "primaryconversion", "[user] = 0");
}

// The user's rows, without their place in the table: an export lists a class's primary
// units first.
QStringList userRows(qx::db::Connection& c) {
    return rows(c, "allconversions", "[user] = 'yes'", false) + QStringList{QStringLiteral("--")} +
           rows(c, "primaryconversion", "[user] = 1");
}

// Rows inserted, changed or deleted through the connection since it opened, those of statements
// rolled back since included.
int changes(qx::db::Connection& c) {
    return sqlite3_total_changes(c.handle());
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
          "the input file can be written", path);
}

qx::cli::ExchangeResult import(qx::db::Connection& c, const QString& path) {
    try {
        return qx::cli::importUserUnits(c, path);
    } catch (const qx::db::DbError& e) {
        qx::cli::ExchangeResult failed;
        failed.refusals << QStringLiteral("%1: database error %2 %3")
                               .arg(path)
                               .arg(e.number())
                               .arg(e.description());
        return failed;
    }
}

void removeUserRows(qx::db::Connection& c) {
    c.exec(QStringLiteral("DELETE FROM allconversions WHERE [user] = 'yes'"));
    c.exec(QStringLiteral("DELETE FROM primaryconversion WHERE [user] = 1"));
}

void imported(qx::db::Connection& c, const qx::cli::ExchangeResult& r) {
    const auto units = c.query(QStringLiteral("SELECT * FROM allconversions WHERE [user] = 'yes'"));
    const auto primaries =
        c.query(QStringLiteral("SELECT * FROM primaryconversion WHERE [user] = 1"));
    check(units.rowCount() == r.units && primaries.rowCount() == r.primaryConversions,
          "the rows reported are the rows written",
          QStringLiteral("%1/%2 units, %3/%4 primary conversions")
              .arg(units.rowCount())
              .arg(r.units)
              .arg(primaries.rowCount())
              .arg(r.primaryConversions));
    auto field = [](const qx::db::Results& res, int row, const char* name) {
        return res.valueAt(row, res.columnIndex(QString::fromLatin1(name)));
    };
    for (int i = 0; i < units.rowCount(); ++i) {
        const QString plural = field(units, i, "input units").toString();
        for (const char* f :
             {"input conversion", "input addition", "output conversion", "output addition"})
            check(std::isfinite(field(units, i, f).toDouble()), "factors are finite", plural);
        for (const char* f : {"input units", "input unit", "Primary unit", "Class"}) {
            const QString name = field(units, i, f).toString();
            check(qx::engine::storedName(name) == name, "names are stored composed", name);
        }
        check(qx::db::isPrimaryUnitOf(c, field(units, i, "Primary unit").toString(),
                                      field(units, i, "Class").toString()),
              "every unit is defined against a primary unit of its class", plural);
    }
    for (int i = 0; i < primaries.rowCount(); ++i)
        check(std::isfinite(field(primaries, i, "Conversion").toDouble()) &&
                  std::isfinite(field(primaries, i, "Addition").toDouble()),
              "primary factors are finite", field(primaries, i, "conversion name").toString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192)
        return 0;
    static QCoreApplication* app = [] {
        static int argc = 1;
        static char name[] = "fuzz_import";
        static char* argv[] = {name, nullptr};
        return new QCoreApplication(argc, argv);
    }();
    (void)app;
    Fixture& fx = fixture();
    qx::db::Connection& c = fx.connection;
    static const QStringList baseline = everything(c);
    static const QStringList shippedRows = shipped(c);

    writeFile(fx.input, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const int changesBefore = changes(c);
    const qx::cli::ExchangeResult r = import(c, fx.input);
    if (!r.refusals.isEmpty()) {
        // Every run leaves the tables as they were at the start; an import refused before it
        // wrote a row (most are) cannot have changed them, and only one that wrote and rolled
        // back is compared row by row (the import changes no table's structure).
        if (changes(c) != changesBefore)
            check(everything(c) == baseline, "a refused import writes nothing",
                  r.refusals.join(QLatin1Char('\n')));
        const int lines = int(std::count(data, data + size, '\n')) + 1;
        for (const QString& refusal : r.refusals) {
            check(refusal.startsWith(fx.input + QLatin1Char(':')), "a refusal names the file",
                  refusal);
            const QString rest = refusal.mid(fx.input.size() + 1);
            bool number = false;
            const int line = rest.section(QLatin1Char(':'), 0, 0).toInt(&number);
            if (number)
                check(line >= 0 && line <= lines, "a refusal names a line of the file", refusal);
        }
        return 0;
    }

    check(shipped(c) == shippedRows, "the shipped rows never change");
    imported(c, r);

    // What was imported goes out and comes back as the same rows.
    const QStringList mine = userRows(c);
    const qx::cli::ExchangeResult out = qx::cli::exportUserUnits(c, fx.exported);
    check(out.refusals.isEmpty(), "the imported rows export", out.refusals.join(QLatin1Char('\n')));
    removeUserRows(c);
    check(everything(c) == baseline, "removing the user's rows restores the fixture");
    const qx::cli::ExchangeResult again = import(c, fx.exported);
    check(again.refusals.isEmpty(), "the export of an import imports",
          again.refusals.join(QLatin1Char('\n')));
    check(again.units == r.units && again.primaryConversions == r.primaryConversions,
          "the export imports as many rows");
    check(userRows(c) == mine, "the export imports as the same rows",
          mine.join(QLatin1Char('\n')) + QStringLiteral("\n  now\n") +
              userRows(c).join(QLatin1Char('\n')));
    removeUserRows(c);
    check(everything(c) == baseline, "removing the user's rows restores the fixture");
    return 0;
}
