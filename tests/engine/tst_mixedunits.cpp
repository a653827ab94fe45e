// Mixed units in the converter's boxes: the keys the input box takes while one is the input
// unit, the value read from its parts, a pasted text, and a result shown in its parts.

#include "engine/mixedentry.h"
#include "engine/mixedoutput.h"
#include "quantityfixture.h"

#include <QTest>

using qx::engine::MixedEntryRules;
using qx::engine::OutputState;
using qx::engine::OutputStyle;

namespace {

const qxtest::QuantityTable& table() {
    static const qxtest::QuantityTable t;
    return t;
}

// The rules of a mixed unit given by its parts' plural names joined by "+".
MixedEntryRules rulesOf(const QString& parts) {
    QList<qx::engine::Unit> units;
    for (const QString& p : parts.split(u'+'))
        units << table().unit(p);
    return qx::engine::mixedEntryRules(units, table());
}

const QString kFeetInches = QStringLiteral("feet+inches");
const QString kClock = QStringLiteral("hours+minutes+seconds");
const QString kArc = QStringLiteral("degrees+minutes of arc+seconds of arc");

} // namespace

class TestMixedUnits : public QObject {
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void typing_data();
    void typing();
    void typingEdits();
    void keypad();
    void reading_data();
    void reading();
    void pasting_data();
    void pasting();
    void output_data();
    void output();
    void shownExactly();
};

void TestMixedUnits::rules_data() {
    QTest::addColumn<QString>("parts");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<bool>("clock");
    QTest::newRow("feet and inches")
        << kFeetInches << "ft, in" << QStringList{"'′", "\"″"} << false;
    QTest::newRow("yards feet and inches") << "yards+feet+inches"
                                           << "yd, ft, in" << QStringList{"", "'′", "\"″"} << false;
    QTest::newRow("hours minutes and seconds")
        << kClock << "h:min:s" << QStringList{"", "", ""} << true;
    QTest::newRow("minutes and seconds: no clock") << "minutes+seconds"
                                                   << "min, s" << QStringList{"", ""} << false;
    QTest::newRow("degrees minutes and seconds")
        << kArc << "°, ′, ″" << QStringList{"°", "'′", "\"″"} << false;
    QTest::newRow("gallons and quarts") << "gallons (US)+quarts (US)"
                                        << "gal, qt" << QStringList{"", ""} << false;
}

void TestMixedUnits::rules() {
    QFETCH(QString, parts);
    const MixedEntryRules r = rulesOf(parts);
    QFETCH(QString, caption);
    QFETCH(QStringList, marks);
    QFETCH(bool, clock);
    QVERIFY(r.mixed());
    QCOMPARE(qx::engine::mixedCaption(r), caption);
    QCOMPARE(QStringList(r.marks.begin(), r.marks.end()), marks);
    QCOMPARE(r.clock, clock);
}

void TestMixedUnits::typing_data() {
    QTest::addColumn<QString>("parts");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("parts by blanks") << kFeetInches << "5 7 1/2"
                                     << "5 7 1/2";
    QTest::newRow("one blank between parts") << kFeetInches << "5  7"
                                             << "5 7";
    QTest::newRow("no blank first") << kFeetInches << " 5"
                                    << "5";
    QTest::newRow("no point first") << kFeetInches << ".5"
                                    << "5";
    QTest::newRow("a sign first only") << kFeetInches << "-5-7 2"
                                       << "-57 2";
    QTest::newRow("one point per part") << kFeetInches << "5..5 7.2.5"
                                        << "5.5 7.25";
    QTest::newRow("one slash") << kFeetInches << "5 7/2/3"
                               << "5 7/23";
    QTest::newRow("no exponent") << kFeetInches << "5e3E+"
                                 << "53";
    QTest::newRow("no letters") << kFeetInches << "5ft 7in"
                                << "5 7";
    QTest::newRow("no more parts than the unit has") << kFeetInches << "5 7 1 2"
                                                     << "5 7 12";
    QTest::newRow("marks") << kFeetInches << "5' 7 1/2\""
                           << "5' 7 1/2\"";
    QTest::newRow("marks without blanks") << kFeetInches << "5'7\""
                                          << "5'7\"";
    QTest::newRow("marks in their order") << kFeetInches << "5\"7'"
                                          << "5\"7";
    QTest::newRow("a mark once") << kFeetInches << "5'7'"
                                 << "5'7";
    QTest::newRow("a mark after a number") << kFeetInches << "5''"
                                           << "5'";
    QTest::newRow("no clock for a length") << kFeetInches << "1:30"
                                           << "130";
    QTest::newRow("clock") << kClock << "1:30:15.5"
                           << "1:30:15.5";
    QTest::newRow("clock of three parts at most") << kClock << "1:30:15:2"
                                                  << "1:30:152";
    QTest::newRow("clock without decimals before the last part") << kClock << "1.5:30"
                                                                 << "1.530";
    QTest::newRow("no marks for time") << kClock << "1'30\""
                                       << "130";
    QTest::newRow("arc marks") << kArc << "12°30'15\""
                               << "12°30'15\"";
    QTest::newRow("arc primes") << kArc << "12° 30′ 15″"
                                << "12° 30′ 15″";
    QTest::newRow("no marks for gallons") << "gallons (US)+quarts (US)"
                                          << "3'2"
                                          << "32";
}

void TestMixedUnits::typing() {
    QFETCH(QString, parts);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    const MixedEntryRules r = rulesOf(parts);
    qx::engine::InputBox box;
    for (QChar c : keys)
        box = qx::engine::filterMixedKey(box, c.unicode(), r).box;
    QCOMPARE(box.text, text);
}

void TestMixedUnits::typingEdits() {
    const MixedEntryRules r = rulesOf(kFeetInches);
    using qx::engine::KeyOutcome;
    // A key inserted at the caret, a selection replaced.
    auto res = qx::engine::filterMixedKey({QStringLiteral("5 1/2"), 2, 0}, u'7', r);
    QCOMPARE(res.outcome, KeyOutcome::Typed);
    QCOMPARE(res.box.text, QStringLiteral("5 71/2"));
    res = qx::engine::filterMixedKey({QStringLiteral("5 7"), 2, 1}, u'8', r);
    QCOMPARE(res.box.text, QStringLiteral("5 8"));
    // Backspace, Enter, the clipboard keys.
    res = qx::engine::filterMixedKey({QStringLiteral("5 7"), 3, 0}, qx::engine::kKeyBackspace, r);
    QCOMPARE(res.box.text, QStringLiteral("5 "));
    res = qx::engine::filterMixedKey({QStringLiteral("5 7"), 3, 0}, qx::engine::kKeyEnter, r);
    QCOMPARE(res.outcome, KeyOutcome::Refused);
    QCOMPARE(res.box.text, QStringLiteral("5 7"));
    res = qx::engine::filterMixedKey({QStringLiteral("5 7"), 0, 3}, qx::engine::kKeyCtrlC, r);
    QCOMPARE(res.outcome, KeyOutcome::Clipboard);
    QCOMPARE(res.box.selLength, 3);
    // A German decimal separator.
    const QLocale german(QLocale::German, QLocale::Germany);
    qx::engine::InputBox box;
    for (QChar c : QStringLiteral("5 7.5"))
        box = qx::engine::filterMixedKey(box, c.unicode(), r, german).box;
    QCOMPARE(box.text, QStringLiteral("5 7,5"));
}

void TestMixedUnits::keypad() {
    const MixedEntryRules r = rulesOf(kFeetInches);
    auto e = qx::engine::mixedKeypadEnabling(QStringLiteral("5 7"), r);
    QVERIFY(e.correct && e.decimal && e.slash && !e.exponents);
    e = qx::engine::mixedKeypadEnabling(QStringLiteral("5 7.5"), r);
    QVERIFY(!e.decimal);
    e = qx::engine::mixedKeypadEnabling(QStringLiteral("5.5 "), r); // a part to begin
    QVERIFY(!e.decimal && !e.slash);
    e = qx::engine::mixedKeypadEnabling(QString(), r);
    QVERIFY(!e.correct && !e.slash);
}

void TestMixedUnits::reading_data() {
    QTest::addColumn<QString>("parts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("exact"); // in the first part; empty: refused
    QTest::addColumn<QString>("problem");
    QTest::newRow("feet and a mixed number of inches") << kFeetInches << "5 7 1/2"
                                                       << "45/8"
                                                       << "";
    QTest::newRow("marks") << kFeetInches << "5' 7 1/2\""
                           << "45/8"
                           << "";
    QTest::newRow("marks, the last left off") << kFeetInches << "5' 7"
                                              << "67/12"
                                              << "";
    QTest::newRow("first part only") << kFeetInches << "5"
                                     << "5"
                                     << "";
    QTest::newRow("a mixed number is one number") << kFeetInches << "5 1/2"
                                                  << "11/2"
                                                  << "";
    QTest::newRow("a fraction of the last part") << kFeetInches << "5 0 1/2"
                                                 << "121/24"
                                                 << "";
    QTest::newRow("decimals") << kFeetInches << "5.5 6"
                              << "6"
                              << "";
    QTest::newRow("negative") << kFeetInches << "-5 6"
                              << "-11/2"
                              << "";
    QTest::newRow("empty: one") << kFeetInches << ""
                                << "1"
                                << "";
    QTest::newRow("three parts") << "yards+feet+inches"
                                 << "2 1 6"
                                 << "5/2"
                                 << "";
    QTest::newRow("clock") << kClock << "1:30:15"
                           << "361/240"
                           << "";
    QTest::newRow("clock of two parts") << kClock << "1:30"
                                        << "3/2"
                                        << "";
    QTest::newRow("clock by blanks") << kClock << "1 30 15"
                                     << "361/240"
                                     << "";
    QTest::newRow("arc by blanks") << kArc << "12 30 15"
                                   << "3001/240"
                                   << "";
    QTest::newRow("arc marks") << kArc << "12°30'15\""
                               << "3001/240"
                               << "";
    QTest::newRow("stones and pounds") << "stones+pounds"
                                       << "1 4"
                                       << "9/7"
                                       << "";
    QTest::newRow("gallons and quarts") << "gallons (US)+quarts (US)"
                                        << "3 2"
                                        << "7/2"
                                        << "";
    QTest::newRow("minutes of 60 or more") << kClock << "1:75"
                                           << ""
                                           << "must be below 60";
    QTest::newRow("more numbers than parts") << kFeetInches << "5 7 8"
                                             << ""
                                             << "\"5 7 8\" is not written in ft, in";
    QTest::newRow("a mark twice") << kFeetInches << "5'7'"
                                  << ""
                                  << "is not written in";
    QTest::newRow("division by zero") << kFeetInches << "5 1/0"
                                      << ""
                                      << "divides by zero";
    QTest::newRow("a unit typed") << kFeetInches << "5 ft"
                                  << ""
                                  << "is not written in";
}

void TestMixedUnits::reading() {
    QFETCH(QString, parts);
    QFETCH(QString, text);
    QFETCH(QString, exact);
    QFETCH(QString, problem);
    const auto v = qx::engine::readMixedValue(text, rulesOf(parts), table());
    if (exact.isEmpty()) {
        QVERIFY2(!v.ok(), qPrintable(v.exact));
        QVERIFY2(v.problem.contains(problem), qPrintable(v.problem));
        return;
    }
    QVERIFY2(v.ok(), qPrintable(v.problem));
    QCOMPARE(v.exact, exact);
    const QStringList nd = exact.split(u'/');
    const double expected = nd.size() == 1 ? nd[0].toDouble() : nd[0].toDouble() / nd[1].toDouble();
    QCOMPARE(v.value, expected);
}

void TestMixedUnits::pasting_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("text");
    QTest::newRow("parts") << "5 7 1/2" << true << "5 7 1/2";
    QTest::newRow("runs of blanks") << "  5   7 " << true << "5 7";
    QTest::newRow("marks") << "5'7\"" << true << "5'7\"";
    QTest::newRow("words") << "5 apples" << false << "";
    QTest::newRow("units") << "5 ft 7 in" << false << "";
    QTest::newRow("a clock for a length") << "1:30" << false << "";
    QTest::newRow("blanks alone") << "   " << true << "";
}

void TestMixedUnits::pasting() {
    QFETCH(QString, pasted);
    QFETCH(bool, taken);
    QFETCH(QString, text);
    const auto p =
        qx::engine::pasteIntoMixedInput(pasted, rulesOf(kFeetInches), table(), QLocale::c());
    QCOMPARE(p.refusal == qx::engine::PasteRefusal::None, taken);
    QCOMPARE(p.text, text);
}

void TestMixedUnits::output_data() {
    QTest::addColumn<QString>("parts");
    QTest::addColumn<double>("result"); // in the first part
    QTest::addColumn<int>("style");     // OutputStyle
    QTest::addColumn<int>("level");     // or the denominator for Fraction
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("levelShown");
    const int decimal = int(OutputStyle::Decimal), fraction = int(OutputStyle::Fraction);
    const double cm170 = 170 / 30.48;
    QTest::newRow("170 cm") << kFeetInches << cm170 << decimal << 3 << false << "5 ft 6.93 in" << 3;
    QTest::newRow("170 cm, 4 decimals")
        << kFeetInches << cm170 << decimal << 5 << false << "5 ft 6.9291 in" << 5;
    QTest::newRow("zeros kept in the picture")
        << kFeetInches << 5.625 << decimal << 3 << false << "5 ft 7.50 in" << 3;
    QTest::newRow("never 12 in") << kFeetInches << 6 - 1e-9 << decimal << 3 << false
                                 << "6 ft 0.00 in" << 3;
    QTest::newRow("negative") << kFeetInches << -5.5 << decimal << 3 << false << "-5 ft 6.00 in"
                              << 3;
    QTest::newRow("zero") << kFeetInches << 0.0 << decimal << 4 << true << "0 ft 0.000 in" << 4;
    QTest::newRow("a small result widens")
        << kFeetInches << 1e-6 << decimal << 3 << false << "0 ft 0.00001 in" << 6;
    QTest::newRow("scientific shows decimals")
        << kFeetInches << cm170 << int(OutputStyle::Scientific) << 3 << false << "5 ft 6.93 in"
        << 3;
    QTest::newRow("fraction of 16")
        << kFeetInches << cm170 << fraction << 16 << false << "5 ft 6 15/16 in" << 3;
    QTest::newRow("fraction that carries")
        << kFeetInches << 5.999 << fraction << 16 << false << "6 ft 0 in" << 3;
    QTest::newRow("clock") << kClock << 1.5041666666666667 << decimal << 3 << false
                           << "1 h 30 min 15.00 s" << 3;
    QTest::newRow("never 60 s") << kClock << 2 - 1e-9 << decimal << 3 << false << "2 h 0 min 0.00 s"
                                << 3;
    QTest::newRow("arc") << kArc << 12.504166666666666 << decimal << 2 << false << "12° 30′ 15.0″"
                         << 2;
    QTest::newRow("too large for parts: none")
        << kFeetInches << 1e20 << decimal << 3 << false << "" << 3;
    QTest::newRow("stones and pounds")
        << "stones+pounds" << 11.0 + 4.0 / 14 << decimal << 1 << false << "11 st 4 lb" << 1;
}

void TestMixedUnits::output() {
    QFETCH(QString, parts);
    QFETCH(int, style);
    QFETCH(int, level);
    QFETCH(double, result);
    QFETCH(bool, keep);
    QFETCH(QString, text);
    QFETCH(int, levelShown);
    OutputState s;
    s.result = result;
    s.style = OutputStyle(style);
    if (s.style == OutputStyle::Fraction)
        s.denominator = level;
    else
        s.decimals = level;
    s.keepDecimals = keep;
    const auto out = qx::engine::mixedOutputText(s, rulesOf(parts).parts, table());
    QCOMPARE(out.text, text);
    QCOMPARE(out.decimals, levelShown);
}

void TestMixedUnits::shownExactly() {
    // What the parts show, exactly in the first part: the window compares it with the exact
    // result to say "exactly" or "≈".
    OutputState s;
    s.style = OutputStyle::Decimal;
    s.result = 5.625;
    const auto parts = rulesOf(kFeetInches).parts;
    QCOMPARE(qx::engine::mixedOutputText(s, parts, table()).shownExact, QStringLiteral("45/8"));
    s.result = 170 / 30.48;
    QCOMPARE(qx::engine::mixedOutputText(s, parts, table()).shownExact, QStringLiteral("2231/400"));
    s.style = OutputStyle::Fraction;
    const auto out = qx::engine::mixedOutputText(s, parts, table());
    QCOMPARE(out.shownExact, QStringLiteral("357/64"));      // 5 ft 6 15/16 in, 1071/16 in
    QVERIFY(out.residual > 0.0078 && out.residual < 0.0084); // 6.9375 - 6.92913 in
}

QTEST_GUILESS_MAIN(TestMixedUnits)
#include "tst_mixedunits.moc"
