// Finding units by symbol and by words of their names: which unit comes first, and why.

#include "engine/unitsearch.h"

#include <QtTest>

using qx::engine::SearchUnit;
using qx::engine::UnitAlias;
using qx::engine::UnitSearch;

namespace {

UnitAlias symbol(const char* text, bool ambiguous = false) {
    return {QString::fromUtf8(text), true, ambiguous};
}
UnitAlias alias(const char* text, bool ambiguous = false) {
    return {QString::fromUtf8(text), false, ambiguous};
}

SearchUnit unit(const char* plural, const char* singular, const char* cls,
                const QList<UnitAlias>& aliases) {
    SearchUnit u;
    u.plural = QString::fromUtf8(plural);
    u.singular = QString::fromUtf8(singular);
    u.cls = QString::fromUtf8(cls);
    u.aliases = aliases;
    return u;
}

// A few units in the readers' order, as the lists show them.
const QList<SearchUnit> kUnits{
    unit("degrees Celsius", "degree Celsius", "Temperature", {symbol("°C"), symbol("C", true)}),
    unit("degrees Rømer", "degree Rømer", "Temperature", {symbol("°Rø"), alias("Romer")}),
    unit("feet", "foot", "Length", {symbol("ft")}),
    unit("foot-pounds-force", "foot-pound-force", "Energy", {symbol("ft⋅lbf"), symbol("ft-lb")}),
    unit("inch-pounds-force", "inch-pound-force", "Energy", {symbol("in⋅lbf")}),
    unit("inches", "inch", "Length", {symbol("in")}),
    unit("inches of water (39.2 °F)", "inch of water (39.2 °F)", "Pressure/Stress", {}),
    unit("megameters", "megameter", "Length", {symbol("Mm")}),
    unit("meters of water (4 °C)", "meter of water (4 °C)", "Pressure/Stress", {}),
    unit("micrometers", "micrometer", "Length", {symbol("µm"), symbol("um")}),
    unit("millimeters", "millimeter", "Length", {symbol("mm"), alias("millimetre")}),
    unit("pints (US)", "pint (US)", "Volume", {symbol("pt", true), alias("pint", true)}),
    unit("points (DTP)", "point (DTP)", "Length", {symbol("pt", true)}),
    unit("pounds-force per sq inch", "pound-force per sq inch", "Pressure/Stress",
         {symbol("psi"), alias("pounds per square inch")}),
    unit("ångströms", "ångström", "Length", {symbol("Å")}),
};

QStringList plurals(const UnitSearch& s, const QList<qx::engine::SearchHit>& hits) {
    QStringList out;
    for (const auto& h : hits)
        out << s.units()[h.unit].plural;
    return out;
}

} // namespace

class tst_unitsearch : public QObject {
    Q_OBJECT

private slots:
    void ranks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected"); // the first matches, in order
        QTest::addColumn<int>("firstRank");
        const auto row = [](const char* name, const char* typed, QStringList expected, int rank) {
            QTest::newRow(name) << QString::fromUtf8(typed) << expected << rank;
        };
        row("symbol as written", "psi", {"pounds-force per sq inch"}, 0);
        row("symbol keeps its case", "Mm", {"megameters"}, 0);
        row("lower-case symbol", "mm", {"millimeters"}, 0);
        row("symbol in another case is offered as another symbol", "MM",
            {"megameters", "millimeters"}, 2);
        row("micro sign typed as Greek mu", "\u03BCm", {"micrometers"}, 0);
        row("ASCII stand-in for micro", "um", {"micrometers"}, 0);
        row("degree symbol", "°C", {"degrees Celsius"}, 0);
        row("ambiguous symbol offers every unit", "pt", {"pints (US)", "points (DTP)"}, 0);
        row("whole alias ignoring case", "MILLIMETRE", {"millimeters"}, 1);
        row("whole name", "feet", {"feet"}, 1);
        row("words out of order", "inch pounds", {"inch-pounds-force"}, 3);
        row("words with a number and a symbol", "water 4 °C", {"meters of water (4 °C)"}, 3);
        row("word starts beat inner text", "in", {"inches", "inch-pounds-force"}, 0);
        row("accents ignored", "angstrom", {"ångströms"}, 1);
        row("letters beyond ASCII typed", "RØMER", {"degrees Rømer"}, 3);
        row("alias words", "square inch", {"pounds-force per sq inch"}, 3);
        row("inner text only", "eter", {"megameters", "micrometers", "millimeters"}, 4);
        row("blanks around the text", "  psi ", {"pounds-force per sq inch"}, 0);
        row("product written with an asterisk", "ft*lbf", {"foot-pounds-force"}, 1);
        row("name written without its hyphens", "foot pounds force", {"foot-pounds-force"}, 1);
        row("one letter beginning words", "w",
            {"meters of water (4 °C)", "inches of water (39.2 °F)"}, 3);
        row("one letter inside words only", "g", {"ångströms", "megameters", "degrees Rømer"}, 4);
        row("one digit inside a number only", "9", {"inches of water (39.2 °F)"}, 4);
        row("two letters side by side only inside", "ee", {"feet"}, 4);
    }

    // An ambiguous text lists the unit it reads as by default first, whatever the units'
    // order; the others follow as before.
    void defaultReadingFirst() {
        // The default is the longest name, which would otherwise come last.
        UnitAlias cup = alias("cup", true), c = symbol("c", true);
        cup.defaultReading = c.defaultReading = true;
        const QList<SearchUnit> units{
            unit("cups (Canadian)", "cup (Canadian)", "Volume", {c, cup}),
            unit("cups (imperial)", "cup (imperial)", "Volume",
                 {symbol("c", true), alias("cup", true)}),
            unit("cups (US)", "cup (US)", "Volume", {symbol("c", true), alias("cup", true)}),
        };
        const UnitSearch search(units);
        for (const char* typed : {"cup", "c", "CUP"}) {
            const auto hits = search.find(QString::fromUtf8(typed), 20);
            QCOMPARE(plurals(search, hits),
                     (QStringList{"cups (Canadian)", "cups (US)", "cups (imperial)"}));
        }
    }
    void ranks() {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QFETCH(int, firstRank);
        const UnitSearch search(kUnits);
        const auto hits = search.find(typed, 20);
        QVERIFY(!hits.isEmpty());
        QCOMPARE(plurals(search, hits).mid(0, expected.size()), expected);
        QCOMPARE(hits.first().rank, firstRank);
    }

    // A symbol keeps its case: a text equal to one only ignoring case is offered as another
    // symbol, after every name or alias it is whole, and never ranked as a match for it.
    void symbolInAnotherCase_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("otherCase"); // units offered as another symbol
        QTest::addColumn<QString>("first");         // the first match
        QTest::newRow("upper case of a symbol")
            << "PSI" << QStringList{"pounds-force per sq inch"} << "pounds-force per sq inch";
        QTest::newRow("one of two symbols in another case")
            << "mM" << QStringList{"megameters", "millimeters"} << "megameters";
        QTest::newRow("as written beats another case")
            << "Mm" << QStringList{"millimeters"} << "megameters";
        QTest::newRow("an alias ignoring case beats a symbol in another case")
            << "PINT" << QStringList{} << "pints (US)";
        QTest::newRow("a symbol as written is no other case") << "ft" << QStringList{} << "feet";
    }
    void symbolInAnotherCase() {
        QFETCH(QString, typed);
        QFETCH(QStringList, otherCase);
        QFETCH(QString, first);
        const UnitSearch search(kUnits);
        const auto hits = search.find(typed, 20);
        QVERIFY(!hits.isEmpty());
        QCOMPARE(search.units()[hits.first().unit].plural, first);
        QStringList offered;
        for (const auto& h : hits) {
            if (h.otherCase()) {
                offered << search.units()[h.unit].plural;
                QVERIFY(h.text.compare(typed, Qt::CaseInsensitive) == 0 && h.text != typed);
            }
        }
        QCOMPARE(offered, otherCase);
    }

    void nothingFound_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
        QTest::newRow("no such unit") << QStringLiteral("parsnip");
        QTest::newRow("one word found, one not") << QStringLiteral("inch parsnip");
    }
    void nothingFound() {
        QFETCH(QString, typed);
        QVERIFY(UnitSearch(kUnits).find(typed, 20).isEmpty());
    }

    void limitAndFilter() {
        const UnitSearch search(kUnits);
        QCOMPARE(search.find(QStringLiteral("e"), 3).size(), 3);
        QCOMPARE(search.find(QStringLiteral("e"), 0).size(), 0);
        // Only the allowed units: "pt" in a list of the Length class gives the point alone.
        const auto hits = search.find(QStringLiteral("pt"), 20, [&](int i) {
            return search.units()[i].cls == QLatin1String("Length");
        });
        QCOMPARE(plurals(search, hits), QStringList{"points (DTP)"});
    }
};

QTEST_APPLESS_MAIN(tst_unitsearch)
#include "tst_unitsearch.moc"
