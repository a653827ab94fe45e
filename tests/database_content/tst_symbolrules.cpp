// The symbols and other names of the shipped units, read as the command line reads them:
// no symbol is another unit's symbol but for its case unless the two are meant to differ by
// case, and a singular and its plural always resolve alike.

#include "cli/unitcatalog.h"
#include "database/connection.h"
#include "database/settings.h"
#include "database/unitaliases.h"
#include "engine/aliases.h"
#include "support/programfolder.h"

#include <QRegularExpression>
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
    {"mN", "MN"},
    {"mPa", "MPa"},
    {"mW", "MW"},
    {"mWh", "MWh"},
    {"mW·h", "MW·h"},
    {"mV", "MV"},
    {"mHz", "MHz"},
    {"mΩ", "MΩ"},
    {"mohm", "Mohm"},
    {"mg", "Mg", "MG"}, // MG: million gallons (US), a volume
    {"ml", "mL", "Ml", "ML"},
    {"ml/d", "mL/d", "Ml/d", "ML/d"},
    {"ml/h", "mL/h", "Ml/h", "ML/h"},
    {"ml/min", "mL/min", "Ml/min", "ML/min"},
    {"ml/s", "mL/s", "Ml/s", "ML/s"},
    {"mGal", "MGal"}, // milligal (acceleration); million gallons (US), a volume
    // The prefixes pico (p) and peta (P).
    {"pg", "Pg"},
    {"pJ", "PJ"},
    {"pW", "PW"},
    // Prefixed symbols of different quantities: the other unit's class tells them apart.
    {"mm", "Mm", "mM"}, // millimeter, megameter; millimolar
    {"ms", "Ms", "mS"}, // millisecond, megasecond; millisiemens
    {"nm", "NM", "nM"}, // nanometer, nautical mile (aviation); nanomolar
    {"Mt", "MT", "mT"}, // megatonne, metric ton (commodity trade); millitesla
    {"um", "uM"},       // micrometer; micromolar (plain-keyboard spellings)
    {"μm", "μM"},       // the same with the Greek mu
    {"us", "uS"},       // microsecond; microsiemens (plain-keyboard spellings)
    {"μs", "μS"},       // the same with the Greek mu
    {"pc", "pC"},       // parsec; picocoulomb
    {"nt", "nT"},       // nit; nanotesla
    {"mb", "MB"},       // millibar and millibarn; megabyte
    {"pb", "PB"},       // picobarn; petabyte
    {"kB", "KB"},       // kilobyte; KB, marked ambiguous (kilobyte or kibibyte)
    // Symbols of different quantities: the other unit's class tells them apart.
    {"a", "A"},     // are and year (ambiguous); ampere
    {"at", "At"},   // technical atmosphere; ampere-turn
    {"b", "B"},     // barn; byte
    {"c", "C"},     // speed of light; degree Celsius
    {"g", "G"},     // gram; gauss
    {"gi", "Gi"},   // gill; gilbert
    {"gal", "Gal"}, // gallon; galileo
    {"h", "H"},     // hour; henry
    {"kn", "kN"},   // knot; kilonewton
    {"m", "M"},     // meter; molar
    {"p", "P"},     // pond (gram-force); poise
    {"ps", "PS"},   // picosecond; metric horsepower (Pferdestärke)
    {"q", "Q"},     // quintal; quarter-millimeter
    {"r", "R"},     // revolution; degree Rankine
    {"rd", "Rd"},   // rod; rutherford
    {"s", "S"},     // second; siemens
    {"st", "St"},   // stone; stokes
    {"t", "T"},     // tonne; tesla
    // Conventions of a trade beside an SI symbol of the same class.
    {"cal", "Cal"}, // the food Calorie is the kilocalorie
};

QString sorted(QStringList texts) {
    std::sort(texts.begin(), texts.end());
    return texts.join(QStringLiteral(" "));
}

// The plural of an English word as the data writes its other names: "cup" -> "cups",
// "inch" -> "inches", "century" -> "centuries".
QString pluralOf(const QString& text) {
    static const QRegularExpression sibilant(QStringLiteral("(s|x|z|ch|sh)$"));
    static const QRegularExpression consonantY(QStringLiteral("[^aeiou]y$"));
    if (sibilant.match(text).hasMatch())
        return text + QStringLiteral("es");
    if (consonantY.match(text).hasMatch())
        return text.chopped(1) + QStringLiteral("ies");
    return text + QLatin1Char('s');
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

    // Every symbol or other name whose plural the data also gives ("cup" and "cups", "US
    // pint" and "US pints") finds the same unit, or the same candidates and default
    // reading, as its plural.
    void singularAndPluralResolveAlike() {
        const qx::cli::UnitCatalog catalog(*db_);
        const auto meaning = [&](const QString& text) {
            const qx::cli::Lookup l = catalog.find(text);
            QStringList units;
            for (const auto* u : l.unit ? std::vector{l.unit} : l.candidates)
                units << u->plural;
            // The default reading too: "cup" and "cups" both read as the US cup.
            return sorted(units) + (l.preferred ? " default " + l.preferred->plural : QString());
        };
        QHash<QString, QString> written; // folded -> a text as the data writes it
        for (const auto& row : aliases_)
            written.insert(qx::engine::aliasKey(row.alias.text), row.alias.text);
        static const QRegularExpression word(QStringLiteral("(^| )[a-z]{3,}$"));
        int pairs = 0;
        QStringList differing;
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            if (!word.match(it.key()).hasMatch())
                continue;
            const auto plural = written.constFind(pluralOf(it.key()));
            if (plural == written.cend())
                continue;
            ++pairs;
            const QString one = meaning(it.value()), many = meaning(*plural);
            if (one != many)
                differing << QStringLiteral("\"%1\" is %2, \"%3\" is %4")
                                 .arg(it.value(), one, *plural, many);
        }
        differing.sort();
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
        QVERIFY2(pairs > 100, qPrintable(QString::number(pairs)));
        qInfo("%d singular and plural pairs resolve alike", pairs);
    }
};

QTEST_GUILESS_MAIN(tst_symbolrules)
#include "tst_symbolrules.moc"
