// The symbols of the shipped units: no symbol is another unit's symbol but for its case
// unless the two are meant to differ by case.

#include "database/connection.h"
#include "database/settings.h"
#include "database/unitaliases.h"
#include "engine/aliases.h"
#include "support/programfolder.h"

#include <QSet>
#include <QtTest>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

// Symbols that equal another unit's symbol ignoring case, told apart by case alone on
// purpose. Each group must occur in the data exactly so: a new symbol that differs from
// another unit's only by case fails until it is listed here, and an entry the data no longer
// bears out fails until it is removed.
const QList<QStringList> kDistinctByCase{
    // The prefixes milli (m) and mega (M).
    {"mbar", "Mbar"},
    {"mdyn", "Mdyn"},
    {"meV", "MeV"},
    {"mJ", "MJ"},
    {"mm", "Mm"},
    {"mN", "MN"},
    {"mPa", "MPa"},
    {"ms", "Ms"},
    {"mW", "MW"},
    {"mWh", "MWh"},
    {"mg", "Mg", "MG"}, // MG: million gallons (US), a volume
    {"ml", "mL", "Ml", "ML"},
    {"ml/d", "mL/d", "Ml/d", "ML/d"},
    {"ml/h", "mL/h", "Ml/h", "ML/h"},
    {"ml/min", "mL/min", "Ml/min", "ML/min"},
    {"ml/s", "mL/s", "Ml/s", "ML/s"},
    // The prefixes pico (p) and peta (P).
    {"pg", "Pg"},
    {"pJ", "PJ"},
    {"pW", "PW"},
    // Symbols of different quantities: the other unit's class tells them apart.
    {"c", "C"},   // speed of light; degree Celsius
    {"kn", "kN"}, // knot; kilonewton
    {"ps", "PS"}, // picosecond; metric horsepower (Pferdestärke)
    {"q", "Q"},   // quintal; quarter-millimeter
    {"r", "R"},   // revolution; degree Rankine
    // Conventions of a trade beside an SI symbol of the same class.
    {"cal", "Cal"}, // the food Calorie is the kilocalorie
    {"Mt", "MT"},   // megatonne; the metric ton of commodity trade
    {"nm", "NM"},   // nanometer; the nautical mile of aviation
};

QString sorted(QStringList texts) {
    std::sort(texts.begin(), texts.end());
    return texts.join(QStringLiteral(" "));
}

} // namespace

class tst_symbolrules : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::optional<qx::db::Connection> db_;
    QList<qx::db::AliasRow> aliases_;

private slots:
    void initTestCase() {
        QVERIFY(qx::test::copyShippedDatabase(dir_));
        db_.emplace(qx::db::Connection::open(dir_.filePath(QStringLiteral("conversions.mdb")),
                                             qx::db::Settings::load(dir_.path()).password));
        aliases_ = qx::db::readAliases(*db_);
        QVERIFY(aliases_.size() > 1000);
    }

    void symbolsDifferingOnlyInCase() {
        // Each symbol (as compared) with the units that claim it.
        std::map<QString, std::set<QString>> claimants;
        for (const auto& row : aliases_)
            if (row.alias.symbol)
                claimants[qx::engine::symbolKey(row.alias.text)].insert(row.cls + '/' + row.unit);
        // Symbols equal ignoring case whose units differ.
        std::map<QString, QStringList> byFolded;
        for (const auto& [symbol, units] : claimants)
            byFolded[qx::engine::aliasKey(symbol)] << symbol;
        QSet<QString> found;
        for (const auto& [folded, symbols] : byFolded) {
            std::set<std::set<QString>> meanings;
            for (const QString& s : symbols)
                meanings.insert(claimants[s]);
            if (meanings.size() > 1)
                found.insert(sorted(symbols));
        }
        QSet<QString> listed;
        for (const QStringList& group : kDistinctByCase) {
            QStringList keys;
            for (const QString& s : group)
                keys << qx::engine::symbolKey(s);
            listed.insert(sorted(keys));
        }
        QStringList unlisted = (found - listed).values(), stale = (listed - found).values();
        unlisted.sort();
        stale.sort();
        QVERIFY2(unlisted.isEmpty(),
                 qPrintable(QStringLiteral("symbols that differ only in case from another "
                                           "unit's, not listed as distinct: ") +
                            unlisted.join(QStringLiteral("; "))));
        QVERIFY2(stale.isEmpty(),
                 qPrintable(QStringLiteral("listed as distinct by case, but not so in the data: ") +
                            stale.join(QStringLiteral("; "))));
        qInfo("%d groups of symbols told apart by case alone", int(found.size()));
    }
};

QTEST_GUILESS_MAIN(tst_symbolrules)
#include "tst_symbolrules.moc"
