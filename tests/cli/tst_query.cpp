// Reading a conversion query as people type it, and its answers from the shipped units.

#include "cli/query.h"
#include "cli/queryanswer.h"
#include "cli/unitcatalog.h"
#include "cli/usualunits.h"
#include "database/settings.h"
#include "support/programfolder.h"

#include <QtTest>
#include <optional>

class tst_query : public QObject {
    Q_OBJECT

    QTemporaryDir shipped_;
    std::optional<qx::db::Connection> db_;
    std::optional<qx::cli::UnitCatalog> catalog_;
    std::optional<qx::cli::ExactCatalog> exact_;

    // The readings as "value|unit|target", one a line.
    static QString readings(const QString& text) {
        QStringList out;
        for (const auto& r : qx::cli::readQuery(text))
            out << r.value + u'|' + r.unit + u'|' + r.target;
        return out.join(u'\n');
    }

private slots:
    void initTestCase() {
        QVERIFY(qx::test::copyShippedDatabase(shipped_));
        db_.emplace(qx::db::Connection::open(shipped_.filePath(QStringLiteral("conversions.mdb")),
                                             qx::db::Settings::load(shipped_.path()).password));
        catalog_.emplace(*db_);
        exact_.emplace(*db_);
    }

    void readsQueries_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const char* text, const char* expected) {
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(expected);
        };
        row("in", "5 ft in m", "5|ft|m\n5|ft in m|");
        row("to, words", "60 mph to km/h", "60|mph|km/h\n60|mph to km/h|");
        row("arrow without blanks", "30 mpg->L/100km", "30|mpg|L/100km\n30|mpg->L/100km|");
        row("unicode arrow", "1 mi \u2192 km", "1|mi|km\n1|mi \u2192 km|");
        row("equals", "1 3/4 in = cm", "1 3/4|in|cm\n1 3/4|in = cm|");
        row("as, upper case", "2 KM AS mi", "2|KM|mi\n2|KM AS mi|");
        row("no target", "100 °F", "100|°F|");
        row("unit written on the number", "100°F to °C", "100|°F|°C\n100|°F to °C|");
        row("exponent and sign", "-1.5e3 m in km", "-1.5e3|m|km\n-1.5e3|m in km|");
        row("minus sign", "\u221240 °C to °F", "-40|°C|°F\n-40|°C to °F|");
        row("fraction", "3/4 ft in in", "3/4|ft|in\n3/4|ft in in|");
        row("separator word as the unit", "5 in in cm", "5|in|cm\n5|in in cm|");
        row("runs of blanks", "  5 \t ft   in\nm ", "5|ft|m\n5|ft in m|");
        row("a quantity of two parts is handed on whole", "5'7\" in cm",
            "5|'7\"|cm\n5|'7\" in cm|");
        row("a comma goes to the value reader", "1,5 m in ft", "1,5|m|ft\n1,5|m in ft|");
        row("no number", "feet in meters", "");
        row("no unit", "42", "");
        row("nothing but a separator", "5 in", "5|in|");
        row("a word of text", "weather tomorrow", "");
        row("empty", "", "");
        row("control character", "5 ft\x1b[2J in m", "");
        QTest::newRow("too long") << QStringLiteral("1 ft in m %1").arg(QString(300, u'x'))
                                  << QString();
    }
    void readsQueries() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(readings(text), expected);
    }

    // A query's results as name — description, one a line.
    void answers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const char* text, const char* expected) {
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(expected);
        };
        row("symbols", "5 ft in m", "1.524 meters — 5 feet in meters");
        row("names and symbols", "60 mph to km/h",
            "96.56064 kilometers per hour — 60 miles per hour in kilometers per hour");
        row("singular", "100 cm in m", "1 meter — 100 centimeters in meters");
        row("the value 1 reads in the singular", "1 ft to in", "12 inches — 1 foot in inches");
        row("separator word as a unit", "5 in in cm", "12.7 centimeters — 5 inches in centimeters");
        row("mixed number", "1 3/4 ft to in", "21 inches — 1 3/4 feet in inches");
        row("temperature", "-40 °C to °F",
            "-40 degrees Fahrenheit — -40 degrees Celsius in degrees Fahrenheit");
        row("the usual units of the class, never the unit itself", "100 °F",
            "37.7777777777778 degrees Celsius — 100 degrees Fahrenheit in degrees Celsius\n"
            "310.927777777778 kelvin — 100 degrees Fahrenheit in kelvin");
        row("reciprocal classes, each reading of an ambiguous symbol", "30 mpg -> L/100km",
            "7.84048611111111 liters per 100 kilometers — 30 miles per gallon (US) in liters per "
            "100 kilometers\n"
            "9.41603121106074 liters per 100 kilometers — 30 miles per gallon (imperial) in "
            "liters per 100 kilometers");
        row("quantity of two parts", "5'7\" in cm", "170.18 centimeters — 5'7\" in centimeters");
        row("quantity of two parts in words", "5 ft 7 1/2 in to cm",
            "171.45 centimeters — 5 ft 7 1/2 in in centimeters");
        row("clock", "1:30:15 in min", "90.25 minutes — 1:30:15 in minutes");
        row("ambiguous symbol settled by the other side", "72 pt in in",
            "1 inch — 72 points (DTP) in inches");
        // The number as --convert prints it: exact where the data is, never the double's
        // noise (-17.7 × 1.8 + 32 is 0.14000000000000057 in doubles).
        row("exact near zero", "-17.7 °C to °F",
            "0.14 degrees Fahrenheit — -17.7 degrees Celsius in degrees Fahrenheit");
        row("exact below zero", "255.3 K in °F",
            "-0.13 degrees Fahrenheit — 255.3 kelvin in degrees Fahrenheit");
    }
    void answers() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const auto a = qx::cli::answerQuery(*catalog_, text, true, [this] { return &*exact_; });
        QVERIFY2(a.query, qPrintable(a.problem));
        QStringList lines;
        for (const auto& r : a.results)
            lines << r.name() + QStringLiteral(" — ") + r.description();
        QCOMPARE(lines.join(u'\n'), expected);
        QVERIFY(a.problem.isEmpty());
    }

    // The number with the target's symbol, as "Copy number and unit" copies it: the symbol
    // typed, else the unit's first.
    void numberAndUnit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed symbol")
            << QStringLiteral("60 mph to km/h") << QStringLiteral("96.56064 km/h");
        QTest::newRow("another typed symbol")
            << QStringLiteral("60 mph to kph") << QStringLiteral("96.56064 kph");
        QTest::newRow("name typed")
            << QStringLiteral("5 ft in meters") << QStringLiteral("1.524 m");
        QTest::newRow("no target") << QStringLiteral("0 °C") << QStringLiteral("32 °F");
    }
    void numberAndUnit() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const auto a = qx::cli::answerQuery(*catalog_, text);
        QVERIFY2(!a.results.empty(), qPrintable(a.problem));
        QCOMPARE(a.results.front().numberAndUnit(), expected);
    }

    void usualUnitsAreFiveAtMost() {
        const auto a = qx::cli::answerQuery(*catalog_, u"2 m");
        QCOMPARE(int(a.results.size()), qx::cli::kMostUsual);
        QCOMPARE(a.results.front().name(), QStringLiteral("6.56167979002625 feet"));
        for (const auto& r : a.results)
            QVERIFY(r.to->plural != QLatin1String("meters"));
    }

    // Without a target, every reading of an ambiguous unit shows, not the first alone.
    void usualUnitsOfEveryReading() {
        const auto a = qx::cli::answerQuery(*catalog_, u"30 mpg");
        QCOMPARE(int(a.results.size()), qx::cli::kMostUsual);
        QCOMPARE(a.results[0].from->plural, QStringLiteral("miles per gallon (US)"));
        QCOMPARE(a.results[1].from->plural, QStringLiteral("miles per gallon (imperial)"));
        for (const auto& r : a.results)
            QVERIFY(r.to != r.from);
    }

    // A unit that means several units of one class (a cup) answers with each of them.
    void ambiguousUnitAnswersEveryCandidate() {
        const auto a = qx::cli::answerQuery(*catalog_, u"1 cup in mL");
        QVERIFY2(a.results.size() > 1, qPrintable(a.problem));
        QSet<QString> read;
        for (const auto& r : a.results) {
            QCOMPARE(r.to->plural, QStringLiteral("milliliters"));
            read.insert(r.from->plural);
        }
        QCOMPARE(read.size(), qsizetype(a.results.size()));
        QVERIFY(read.contains(QStringLiteral("cups (US)")));
        QVERIFY(read.contains(QStringLiteral("cups (imperial)")));
    }

    // Every name of the usual-units lists is a unit of its class in the shipped data.
    void usualUnitsExist() {
        for (const QString& cls : catalog_->classes())
            for (const QString& name : qx::cli::usualUnits(cls)) {
                const auto l = catalog_->find(name);
                QVERIFY2(l.unit && l.unit->cls == cls,
                         qPrintable(cls + QStringLiteral(": ") + name));
            }
        QVERIFY(!qx::cli::usualUnits(QStringLiteral("length")).isEmpty());
    }

    // A class without a list of usual units answers in its primary units, then in its first
    // units in the order of the data.
    void classWithoutAList() {
        QVERIFY(qx::cli::usualUnits(QStringLiteral("Inductance")).isEmpty());
        QStringList shown;
        for (const auto& r : qx::cli::answerQuery(*catalog_, u"1 mH").results)
            shown << r.to->plural;
        QCOMPARE(shown, (QStringList{"henries", "nanohenries", "microhenries", "abhenries",
                                     "stathenries"}));
    }

    void problems_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("query");
        QTest::addColumn<QString>("problem"); // the start of the reason
        const auto row = [](const char* name, const char* text, bool query, const char* problem) {
            QTest::newRow(name) << QString::fromUtf8(text) << query << QString::fromUtf8(problem);
        };
        row("unknown target", "5 ft in meterz", true, "unknown unit \"meterz\"");
        row("unknown unit", "5 parsnips in m", true, "unknown unit \"parsnips\"");
        row("classes differ", "5 ft in kg", true, "\"feet\" (Length) and \"kilograms\"");
        row("comma", "1,5 m in ft", true, "\"1,5\"");
        row("no query", "hello world", false, "unknown query \"hello world\"");
        row("parts of different classes", "5 kg 3 in to cm", true, "unknown unit");
        row("too large", "1e308 km in mm", true, "can't calculate");
    }
    void problems() {
        QFETCH(QString, text);
        QFETCH(bool, query);
        QFETCH(QString, problem);
        const auto a = qx::cli::answerQuery(*catalog_, text);
        QVERIFY(a.results.empty());
        QCOMPARE(a.query, query);
        QVERIFY2(a.problem.startsWith(problem) || a.problem.contains(problem),
                 qPrintable(a.problem));
        // Without reasons asked for, the same texts answer nothing and say nothing.
        const auto quiet = qx::cli::answerQuery(*catalog_, text, false);
        QVERIFY(quiet.results.empty());
    }
};

QTEST_GUILESS_MAIN(tst_query)
#include "tst_query.moc"
