// The unit-source reader on inputs that are large or hostile: exact values whose size grows
// with every operation, texts claimed by many units, classes of many primary units without
// conversions, names holding invisible characters, and line ends inside values. Each is
// answered with a bounded report (or a bounded result), never with work or output that grows
// with the square of the input.

#include "unitsource/exact.h"
#include "unitsource/unitsource.h"

#include <QTest>

using qx::units::Diagnostics;
using qx::units::Exact;

namespace {

QByteArray join(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

QStringList primaryUnit(const QString& plural) {
    return {QStringLiteral("unit: %1").arg(plural), QStringLiteral("singular: %1 one").arg(plural),
            QStringLiteral("primary: yes"), QStringLiteral("source: S"),
            QStringLiteral("definition: D.")};
}

// A class of `units` units of one primary unit, each given `extra` lines.
QStringList manyUnits(int units, const std::function<QStringList(int)>& extra) {
    QStringList lines{QStringLiteral("class: Many")};
    lines << primaryUnit(QStringLiteral("bases"));
    for (int i = 0; i < units; ++i)
        lines << QStringLiteral("unit: things %1").arg(i)
              << QStringLiteral("singular: thing %1").arg(i) << QStringLiteral("of: bases")
              << QStringLiteral("factor: %1").arg(i + 2) << QStringLiteral("source: S")
              << QStringLiteral("definition: D.") << extra(i);
    return lines;
}

Diagnostics readAll(const QStringList& lines, qx::units::ClassSource* out = nullptr) {
    Diagnostics diagnostics;
    const auto cls =
        qx::units::parseUnitFile(QStringLiteral("many.units"), join(lines), diagnostics);
    qx::units::buildCatalogue({cls}, diagnostics);
    if (out)
        *out = cls;
    return diagnostics;
}

} // namespace

class TestSourceBounds : public QObject {
    Q_OBJECT

private slots:
    void intermediateResultsAreBounded_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("error");
        const auto repeat = [](const char* term, const char* op, int n) {
            QStringList terms;
            for (int i = 0; i < n; ++i)
                terms << QString::fromLatin1(term);
            return terms.join(QLatin1String(op));
        };
        // Each power is within its bound; the product of forty is not.
        QTest::newRow("product of powers")
            << repeat("9^99999", "*", 40) << QStringLiteral("too large to be computed exactly");
        QTest::newRow("quotient of powers")
            << repeat("7^99999", "/", 40) << QStringLiteral("too large to be computed exactly");
        QTest::newRow("sum of fractions")
            << repeat("1/3^99999", "+", 2) + QStringLiteral("+") + repeat("1/5^99999", "+", 2) +
                   QStringLiteral("+") + repeat("1/7^99999", "+", 2) + QStringLiteral("+") +
                   repeat("1/11^99999", "+", 2)
            << QStringLiteral("too large to be computed exactly");
        QTest::newRow("a number of a million digits")
            << QString(1000000, QLatin1Char('7')) << QStringLiteral("too many digits");
    }
    void intermediateResultsAreBounded() {
        QFETCH(QString, expression);
        QFETCH(QString, error);
        QString why;
        QVERIFY(!Exact::parse(expression, &why));
        QVERIFY2(why.contains(error), qPrintable(why));
    }

    void largeValuesWithinTheBoundStillWork() {
        // Large intermediate values that cancel are exact, as before.
        QString why;
        const auto v = Exact::parse(QStringLiteral("9^99999*9^99999/9^99999/9^99997"), &why);
        QVERIFY2(v, qPrintable(why));
        QCOMPARE(*v->toDouble(), 81.0);
    }

    void sharedTextReportedOnce_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kind");
        QTest::newRow("symbol") << QStringLiteral("symbol") << QStringLiteral("symbol");
        QTest::newRow("alias") << QStringLiteral("alias") << QStringLiteral("alias");
        QTest::newRow("alias in any case")
            << QStringLiteral("alias") << QStringLiteral("alias"); // see the texts below
    }
    void sharedTextReportedOnce() {
        QFETCH(QString, key);
        QFETCH(QString, kind);
        const bool mixedCase = QByteArray(QTest::currentDataTag()) == "alias in any case";
        // 800 units claim one text and none marks it ambiguous: one report, not 319,600.
        const int n = 800;
        const Diagnostics d = readAll(manyUnits(n, [&](int i) {
            const QString text = mixedCase && i % 2 ? QStringLiteral("ZZ") : QStringLiteral("zz");
            return QStringList{QStringLiteral("%1: %2").arg(key, text)};
        }));
        QCOMPARE(d.size(), 1);
        const QString text = d.first().text();
        QVERIFY2(text.contains(QStringLiteral("the %1 \"").arg(kind)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("is also claimed by \"things 0\" (many.units:")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("and %1 more").arg(n - 1 - qx::units::kNamedAtMost)),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("by all")), qPrintable(text));
    }

    void textMarkedByAllIsAccepted() {
        const Diagnostics d = readAll(manyUnits(
            300, [](int) { return QStringList{QStringLiteral("ambiguous-symbol: zz")}; }));
        QCOMPARE(d.size(), 0);
    }

    void missingPairsReportedPerUnit() {
        // A class of 600 primary units and no conversions: one report per unit after the
        // first (599), not one per pair (179,700).
        const int n = 600;
        QStringList lines{QStringLiteral("class: Wide")};
        for (int i = 0; i < n; ++i)
            lines << primaryUnit(QStringLiteral("bases %1").arg(i));
        // One pair given: "bases 1" lacks none.
        lines << QStringLiteral("convert: bases 0") << QStringLiteral("to: bases 1")
              << QStringLiteral("factor: 2");
        const Diagnostics d = readAll(lines);
        QCOMPARE(d.size(), n - 2);
        QCOMPARE(d.first().line, 2 + 2 * 5);
        QVERIFY2(d.first().text().endsWith(
                     QStringLiteral("no primary conversion of \"bases 2\" with \"bases 0\", "
                                    "\"bases 1\": add a 'convert:' block for each")),
                 qPrintable(d.first().text()));
        QVERIFY2(d.last().text().contains(
                     QStringLiteral("of \"bases 599\" with \"bases 0\", \"bases 1\", "
                                    "\"bases 2\", \"bases 3\", \"bases 4\" and 594 more")),
                 qPrintable(d.last().text()));
        // What is printed stops after a bounded number of lines.
        const QStringList printed = qx::units::reportLines(d);
        QCOMPARE(printed.size(), qx::units::kReportedAtMost + 1);
        QCOMPARE(printed.last(),
                 QStringLiteral("… and %1 more").arg(d.size() - qx::units::kReportedAtMost));
    }

    void namesHoldNoInvisibleCharacters_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("reason");
        QTest::newRow("tab in a plural") << QStringLiteral("unit: zo\tgs") << 2
                                         << QStringLiteral("the plural name \"zo\\u{0009}gs\"");
        QTest::newRow("NUL in a singular")
            << QStringLiteral("singular: zo") + QChar(0) + QStringLiteral("g") << 3
            << QStringLiteral("the singular name");
        QTest::newRow("carriage return in a singular")
            << QStringLiteral("singular: zo\rg") << 3 << QStringLiteral("(U+000D)");
        QTest::newRow("right-to-left override in a symbol")
            << QStringLiteral("symbol: z") + QChar(0x202E) + QStringLiteral("g") << 6
            << QStringLiteral("the symbol");
        QTest::newRow("zero-width space in an alias")
            << QStringLiteral("alias: zo") + QChar(0x200B) + QStringLiteral("g") << 6
            << QStringLiteral("(U+200B)");
        QTest::newRow("leading combining mark in an alias")
            << QStringLiteral("alias: ") + QChar(0x0301) + QStringLiteral("zog") << 6
            << QStringLiteral("a leading combining mark (U+0301)");
        QTest::newRow("soft hyphen in the class")
            << QStringLiteral("class: Le") + QChar(0x00AD) + QStringLiteral("ngth") << 1
            << QStringLiteral("the class name");
    }
    void namesHoldNoInvisibleCharacters() {
        QFETCH(QString, line);
        QFETCH(int, at);
        QFETCH(QString, reason);
        QStringList lines{QStringLiteral("class: Length"), QStringLiteral("unit: zogs"),
                          QStringLiteral("singular: zog"), QStringLiteral("primary: yes"),
                          QStringLiteral("source: S"),     QStringLiteral("definition: D.")};
        const QString key = line.section(QLatin1Char(':'), 0, 0);
        const auto same = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
            return l.startsWith(key + QLatin1Char(':'));
        });
        if (same != lines.end())
            *same = line;
        else
            lines.insert(at - 1, line);
        const Diagnostics d = readAll(lines);
        QVERIFY2(!d.isEmpty(), "the name was accepted");
        const QString expected = QStringLiteral("many.units:%1: ").arg(at);
        QVERIFY2(d.first().text().startsWith(expected) && d.first().text().contains(reason) &&
                     d.first().text().contains(QStringLiteral("which a name cannot hold")),
                 qPrintable(d.first().text()));
    }

    void combiningMarksInsideNamesAreKept() {
        // A mark after a letter is part of the name (composed where it can be).
        QStringList lines{QStringLiteral("class: Length"),
                          QStringLiteral("unit: zo") + QChar(0x0301) + QStringLiteral("gs"),
                          QStringLiteral("singular: zog"),
                          QStringLiteral("primary: yes"),
                          QStringLiteral("source: S"),
                          QStringLiteral("definition: D.")};
        QCOMPARE(readAll(lines).size(), 0);
    }

    void lineEndsInsideValues_data() {
        QTest::addColumn<QByteArray>("definition");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("storedDefinition");
        QTest::addColumn<QString>("storedSource");
        QTest::newRow("carriage return") << QByteArray("a\rb") << QByteArray("S\rT")
                                         << QStringLiteral("a\nb") << QStringLiteral("S T");
        QTest::newRow("carriage return with blanks")
            << QByteArray("a \r b") << QByteArray("S \r T") << QStringLiteral("a\nb")
            << QStringLiteral("S T");
        QTest::newRow("carriage return before an escape")
            << QByteArray("a\r\\nb") << QByteArray("S") << QStringLiteral("a\n\nb")
            << QStringLiteral("S");
        QTest::newRow("escape") << QByteArray("a\\nb") << QByteArray("S") << QStringLiteral("a\nb")
                                << QStringLiteral("S");
    }
    void lineEndsInsideValues() {
        QFETCH(QByteArray, definition);
        QFETCH(QByteArray, source);
        QFETCH(QString, storedDefinition);
        QFETCH(QString, storedSource);
        // Lines end with CR LF here: the line's own end is not part of the value.
        const QByteArray content =
            "class: Length\r\nunit: zogs\r\nsingular: zog\r\nprimary: yes\r\n"
            "source: " +
            source + "\r\ndefinition: " + definition + "\r\n";
        Diagnostics d;
        const auto cls = qx::units::parseUnitFile(QStringLiteral("a.units"), content, d);
        QCOMPARE(d.size(), 0);
        QCOMPARE(cls.units.size(), 1);
        QCOMPARE(cls.units[0].definition, storedDefinition);
        QCOMPARE(cls.units[0].source, storedSource);
    }
};

QTEST_GUILESS_MAIN(TestSourceBounds)
#include "tst_sourcebounds.moc"
