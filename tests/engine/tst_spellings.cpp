// The ways a unit's name or symbol is written otherwise: which spellings meet, which must not,
// and the texts that name quantities without units here.

#include "engine/otherquantities.h"
#include "engine/spellings.h"

#include <QtTest>

using namespace qx::engine;

class tst_spellings : public QObject {
    Q_OBJECT

private slots:
    void sameKeys_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("symbol"); // compared as symbols, else as names
        QTest::addColumn<bool>("same");
        const auto row = [](const char* name, const char* a, const char* b, bool symbol,
                            bool same) {
            QTest::newRow(name) << QString::fromUtf8(a) << QString::fromUtf8(b) << symbol << same;
        };
        row("blank and none", "light year", "lightyear", false, true);
        row("hyphen and blank", "light-year", "Light Year", false, true);
        row("words kept apart from other words", "pound force", "pounds force", false, false);
        row("caret power", "m^2", "m²", true, true);
        row("plain digit power", "m2", "m²", true, true);
        row("cube", "ft^3", "ft³", true, true);
        row("negative power", "s^-1", "s⁻¹", true, true);
        row("dot operator and asterisk", "N*m", "N·m", true, true);
        row("full stop and blank", "N.m", "N m", true, true);
        row("the other dot operator", "kW⋅h", "kW·h", true, true);
        row("hyphen between units", "lbf-ft", "lbf·ft", true, true);
        row("blanks around a slash", "km / h", "km/h", true, true);
        row("abbreviation with full stops", "fl. oz.", "fl oz", true, true);
        row("symbols keep their case", "N*m", "n·m", true, false);
        row("mega is not milli", "Mm^2", "mm²", true, false);
        row("underscore as identifiers write a blank", "light_year", "light year", false, true);
        row("underscore between units", "N_m", "N·m", true, true);
        row("double asterisk power", "m**2", "m²", true, true);
    }
    void sameKeys() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, symbol);
        QFETCH(bool, same);
        const auto key = symbol ? looseSymbolKey : compactNameKey;
        QCOMPARE(key(a) == key(b), same);
    }

    void rewrites() {
        QCOMPARE(slashAsPer(QStringLiteral("miles/hour")), QStringLiteral("miles per hour"));
        QCOMPARE(slashAsPer(QStringLiteral("miles")), QString());
        QCOMPARE(perAsSlash(QStringLiteral("km PER  h")), QStringLiteral("km/h"));
        QCOMPARE(perAsSlash(QStringLiteral("percent")), QString());
        QCOMPARE(identifierAsWords(QStringLiteral("US_liquid__gallon_")),
                 QStringLiteral("US liquid gallon"));
        QCOMPARE(identifierAsWords(QStringLiteral("gallon")), QString());
        QCOMPARE(identifierAsWords(QStringLiteral("force_long_ton")),
                 QStringLiteral("long ton force"));
        QCOMPARE(identifierAsWords(QStringLiteral("UK_force_ton")), QStringLiteral("UK ton force"));
        QCOMPARE(identifierAsWords(QStringLiteral("knot_international")),
                 QStringLiteral("international knot"));
        QCOMPARE(identifierAsWords(QStringLiteral("foot survey")), QStringLiteral("survey foot"));
        // Two qualifiers stay as written: moving one would only move the other back.
        QCOMPARE(identifierAsWords(QStringLiteral("international survey")), QString());
        QCOMPARE(identifierAsWords(QStringLiteral("_")), QString());
    }

    void powers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("base"); // empty: no power spelled
        QTest::addColumn<int>("exponent");
        QTest::newRow("square") << "square ft"
                                << "ft" << 2;
        QTest::newRow("sq with a stop") << "sq. ft."
                                        << "ft" << 2;
        QTest::newRow("cubic") << "Cubic in"
                               << "in" << 3;
        QTest::newRow("cu") << "cu yd"
                            << "yd" << 3;
        QTest::newRow("squared after") << "mile squared"
                                       << "mile" << 2;
        QTest::newRow("a word only") << "square"
                                     << "" << 0;
        QTest::newRow("inside a name") << "squares (roofing)"
                                       << "" << 0;
    }
    void powers() {
        QFETCH(QString, text);
        QFETCH(QString, base);
        QFETCH(int, exponent);
        const auto p = spelledPower(text);
        QCOMPARE(p.has_value(), !base.isEmpty());
        if (p) {
            QCOMPARE(p->base, base);
            QCOMPARE(p->exponent, exponent);
        }
        QCOMPARE(poweredSymbol(QStringLiteral("ft"), 3), QStringLiteral("ft³"));
    }

    void plurals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stem"); // empty: no plural
        QTest::newRow("upper-case symbol") << "BTUs"
                                           << "BTU";
        QTest::newRow("lower-case symbol") << "tsps"
                                           << "tsp";
        QTest::newRow("pounds") << "lbs"
                                << "lb";
        QTest::newRow("watt-seconds") << "kWs"
                                      << "";
        QTest::newRow("one letter") << "Gs"
                                    << "";
        QTest::newRow("two upper-case letters") << "VAs"
                                                << "";
        QTest::newRow("no s") << "BTU"
                              << "";
    }
    void plurals() {
        QFETCH(QString, text);
        QFETCH(QString, stem);
        QCOMPARE(symbolWithoutPlural(text).value_or(QString()), stem);
    }

    void qualifiers() {
        const Qualified q = splitQualifiers(QStringLiteral("gallons (US) per day"));
        QCOMPARE(q.base, QStringLiteral("gallons per day"));
        QCOMPARE(q.qualifiers, QStringList{QStringLiteral("US")});
        QCOMPARE(splitQualifiers(QStringLiteral("feet")).qualifiers, QStringList());
    }

    void regions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rest"); // empty: no region word
        QTest::addColumn<QString>("first");
        QTest::newRow("US before") << "US gallon"
                                   << "gallon"
                                   << "US";
        QTest::newRow("U.S. before") << "U.S. pints"
                                     << "pints"
                                     << "US";
        QTest::newRow("UK after") << "gallon UK"
                                  << "gallon"
                                  << "imperial";
        QTest::newRow("imperial in parentheses") << "pint (imperial)"
                                                 << "pint"
                                                 << "imperial";
        QTest::newRow("a word alone") << "US"
                                      << ""
                                      << "";
        QTest::newRow("no region") << "fluid ounce"
                                   << ""
                                   << "";
    }
    void regions() {
        QFETCH(QString, text);
        QFETCH(QString, rest);
        QFETCH(QString, first);
        const auto r = spelledRegion(text);
        QCOMPARE(r.has_value(), !rest.isEmpty());
        if (r) {
            QCOMPARE(r->rest, rest);
            QCOMPARE(r->qualifiers.value(0), first);
        }
    }

    void otherQuantities() {
        QCOMPARE(otherQuantity(QStringLiteral("USD")).value_or(QString()),
                 QStringLiteral("currencies"));
        QCOMPARE(otherQuantity(QStringLiteral("Euros")).value_or(QString()),
                 QStringLiteral("currencies"));
        QVERIFY(otherQuantity(QStringLiteral("dB")).has_value());
        // Symbols keep their case: "usd" is no currency code.
        QVERIFY(!otherQuantity(QStringLiteral("usd")).has_value());
        QVERIFY(!otherQuantity(QStringLiteral("feet")).has_value());
    }
};

QTEST_GUILESS_MAIN(tst_spellings)
#include "tst_spellings.moc"
