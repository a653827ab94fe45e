// Quantities of several units: every notation read, malformed ones refused, values split into
// parts with carry and fractions, and the round trip quantity -> one unit -> the same parts.

#include "engine/conversion.h"
#include "engine/numbertext.h"
#include "engine/quantity.h"
#include "engine/quantitysplit.h"
#include "quantityfixture.h"

#include <QTest>

using namespace qx::engine;

// Reads texts such as "5 ft 7 in" into one value in the last unit named, splits such values back
// into parts, and checks the two directions against each other. The reader is pinned first by
// tables of accepted and refused texts. The split tests then read their own output back, and the
// round trip also sends the value through convert to a single unit and back. All tests look their
// units up in the one table_, so a change to the fixture can affect any of them.
class TestQuantity : public QObject {
    Q_OBJECT

private slots:
    void notations_data();
    void notations();
    void malformed_data();
    void malformed();
    void unitLists_data();
    void unitLists();
    void split_data();
    void split();
    void roundTrip_data();
    void roundTrip();
    void exactSum();
    void residualText_data();
    void residualText();

private:
    qxtest::QuantityTable table_;
    // value in `from` converted to `to` by the one conversion function
    double convertTo(double value, const Unit& from, const Unit& to) const {
        // The result is dereferenced directly, so the two units must be ones between which the
        // table finds a primary.
        const auto p = table_.primaryBetween(from, to);
        const ConversionResult r = convert(value, from.factors(), to.factors(), *p);
        return r.value;
    }
};

// The value is counted in the last unit of the text: 5 ft 7 in is 5 * 12 + 7 = 67 inches. The unit
// is compared by its plural name.
void TestQuantity::notations_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<double>("value"); // in the last unit
    QTest::addColumn<QString>("lastUnit");
    QTest::addColumn<int>("parts");
    // The texts hold primes, degree signs and vulgar fractions, so they are decoded as UTF-8. The
    // class stays empty unless a row gives one, as the lone prime in an angle does.
    const auto row = [](const char* name, const char* text, double value, const char* last,
                        int parts, const char* cls = "") {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(cls) << value
                            << QString::fromUtf8(last) << parts;
    };
    row("ft in", "5 ft 7 in", 67, "inches", 2);
    row("no blanks", "5ft7in", 67, "inches", 2);
    row("ascii marks", "5'7\"", 67, "inches", 2);
    row("prime marks", "5′ 7″", 67, "inches", 2);
    row("two primes as inch mark", "5'7''", 67, "inches", 2);
    row("mixed number", "5 ft 7 1/2 in", 67.5, "inches", 2);
    row("vulgar half", "5' 7½\"", 67.5, "inches", 2);
    row("vulgar half after blank", "5 ft 7 ½ in", 67.5, "inches", 2);
    // A hyphen after the foot mark joins the parts and is no minus: 4 * 12 + 8.375 = 56.375.
    row("architect hyphen", "4'-8 3/8\"", 56.375, "inches", 2);
    row("hyphen after a name", "4 ft-8 in", 56, "inches", 2);
    row("hyphen between blanks", "4' - 8\"", 56, "inches", 2);
    // 010 is ten, not an octal eight, so the sum is 1.884 + 10 = 11.884.
    row("leading zero is decimal", "0.157 ft 010 in", 0.157 * 12 + 10, "inches", 2);
    // A last number without a unit takes inches after feet, giving 6 * 12 + 2 = 74. The pairs that
    // allow this are limited: 5 m 3 is refused in the malformed table.
    row("inches left off", "6 ft 2", 74, "inches", 2);
    row("ounces left off", "1 lb 3", 19, "ounces", 2);
    row("names", "5 feet 7 inches", 67, "inches", 2);
    row("singular names", "1 foot 1 inch", 13, "inches", 2);
    row("lb oz", "1 lb 3 oz", 19, "ounces", 2);
    row("st lb", "1 st 4 lb", 18, "pounds", 2);
    row("yd ft in", "2 yd 1 ft 6 in", 90, "inches", 3);
    row("gal qt", "3 gal 2 qt", 14, "quarts (US)", 2);
    row("mi yd", "1 mi 200 yd", 1960, "yards", 2);
    row("h min", "1 h 30 min", 90, "minutes", 2);
    row("clock h:min:s", "1:30:15", 5415, "seconds", 3);
    // Two clock parts are hours and minutes, not minutes and seconds, so 1:30 is 90 minutes.
    row("clock h:min", "1:30", 90, "minutes", 2);
    row("clock decimal seconds", "0:00:1.5", 1.5, "seconds", 3);
    row("dms", "12° 30′ 15″", 45015, "seconds of arc", 3);
    row("dms ascii", "12°30'15\"", 45015, "seconds of arc", 3);
    row("degrees minutes left off", "12° 30", 750, "minutes of arc", 2);
    // A lone prime is ambiguous. It means feet unless the class passed in is Circular, which turns
    // it into minutes of arc.
    row("lone prime in an angle", "30′", 30, "minutes of arc", 1, "Circular");
    row("lone prime otherwise feet", "30'", 30, "feet", 1);
    row("days hours across primaries", "2 d 3 h", 51, "hours", 2);
    row("decimal parts", "0.5 ft 1.5 in", 7.5, "inches", 2);
    row("fraction parts", "1/2 ft 3/4 in", 6.75, "inches", 2);
    row("metric", "1 m 20 cm", 120, "centimeters", 2);
    // The leading sign covers the whole quantity: -(60 + 30) = -90, not -60 + 30.
    row("negative", "-1 h 30 min", -90, "minutes", 2);
    row("negative clock", "-1:30", -90, "minutes", 2);
    row("one part", "5 ft", 5, "feet", 1);
    row("one part exponent", "1.5e3 m", 1500, "meters", 1);
    row("one part temperature", "-40 °F", -40, "degrees Fahrenheit", 1);
    // The unit name contains a blank, so the reader must take both words as one name.
    row("one part without symbol", "2 stone walls", 2, "stone walls", 1);
    // With named units a part may exceed the next larger unit: 60 + 90 = 150. The clock form is
    // stricter and refuses 1:75.
    row("parts beyond the next unit", "1 h 90 min", 150, "minutes", 2);
}

void TestQuantity::notations() {
    QFETCH(QString, text);
    QFETCH(QString, cls);
    QFETCH(double, value);
    QFETCH(QString, lastUnit);
    QFETCH(int, parts);
    const Quantity q = readQuantity(text, table_, cls);
    // This comes first because a refused text may have no units for last() below, and because the
    // failure then shows the reader's own message.
    QVERIFY2(q.ok(), qPrintable(q.problem));
    QCOMPARE(q.units.size(), parts);
    QCOMPARE(q.units.last().plural, lastUnit);
    QCOMPARE(q.value, value);
}

// The second column is a fragment of the message, so the wording around it may change without
// breaking a row.
void TestQuantity::malformed_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // a piece of the message
    const auto row = [](const char* text, const char* message) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(message);
    };
    row("ft 5", "does not start with a number");
    row("5 kg 3 in", "different classes");
    row("1:75", "minutes (75) must be below 60");
    // The limit itself is refused: 60 seconds must be written as another minute.
    row("1:30:60", "seconds (60) must be below 60");
    // A fraction is allowed in the last clock part alone; 0:00:1.5 is read, a fractional minute
    // before seconds is not.
    row("1:30.5:10", "only the last part");
    row("1:2:3:4", "more than three parts");
    row("1:x", "is no time");
    // The second single prime is not taken for inches; that needs two primes or a double mark.
    row("5'7'", "largest unit to the smallest");
    row("5 in 3 ft", "largest unit to the smallest");
    row("5 ft 3 ft", "each unit once");
    row("2 3", "a number without its unit");
    row("5", "has no unit");
    row("5 ft 7 in 3", "the unit of the last number is missing");
    row("5 m 3", "the unit of the last number is missing");
    row("5 °C 3 °F", "addition");
    row("1/0 in", "divides by zero");
    row("5 ft -3 in", "a sign may stand only before the first part");
    row("5 ft, 7 in", "comma");
    row("5 furlongs", "unknown unit \"furlongs\"");
    row("5 ft 7 inchez", "unknown unit \"inchez\"");
    row("", "empty");
    // 1e999 is beyond the range of a double and must be refused, not passed on as infinity.
    row("1e999 ft", "too large");
}

void TestQuantity::malformed() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    const Quantity q = readQuantity(text, table_);
    QVERIFY2(!q.ok(), qPrintable(QStringLiteral("read as %1").arg(q.value)));
    QVERIFY2(q.problem.contains(message), qPrintable(q.problem));
}

// One column serves both outcomes: the expected plural names in order, or an empty list when the
// text must be refused.
void TestQuantity::unitLists_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("units"); // empty: refused
    QTest::newRow("ft+in") << "ft+in" << QStringList{"feet", "inches"};
    QTest::newRow("ft;in") << "ft;in" << QStringList{"feet", "inches"};
    QTest::newRow("names with blanks") << "feet + inches" << QStringList{"feet", "inches"};
    QTest::newRow("h+min+s") << "h+min+s" << QStringList{"hours", "minutes", "seconds"};
    QTest::newRow("dms") << QString::fromUtf8("°+′+″")
                         << QStringList{"degrees", "minutes of arc", "seconds of arc"};
    QTest::newRow("one unit") << "cm" << QStringList{"centimeters"};
    QTest::newRow("smallest first") << "in+ft" << QStringList{};
    QTest::newRow("two classes") << "ft+kg" << QStringList{};
    // Plus and semicolon both join units, but one list may not mix them.
    QTest::newRow("both joins") << "yd+ft;in" << QStringList{};
    QTest::newRow("empty part") << "ft+" << QStringList{};
    QTest::newRow("unknown") << "ft+inchez" << QStringList{};
}

void TestQuantity::unitLists() {
    QFETCH(QString, text);
    QFETCH(QStringList, units);
    const UnitList l = readUnitList(text, table_);
    QStringList got;
    for (const Unit& u : l.units)
        got << u.plural;
    QCOMPARE(got, units);
    QCOMPARE(l.ok(), !units.isEmpty());
}

// The value is in the last unit of the list. A denominator of 0 asks for decimals, up to the count
// given; the rows with a denominator pass -1 for the decimals and get a fraction.
void TestQuantity::split_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exact");
    // 170 cm is 66.929 inches, so five feet take 60 and 6.929 inches are left.
    const double cm170 = 170 / 2.54;
    const auto row = [](const char* name, double value, const char* units, int decimals,
                        int denominator, const char* text, bool exact) {
        QTest::newRow(name) << value << QString::fromUtf8(units) << decimals << denominator
                            << QString::fromUtf8(text) << exact;
    };
    row("170 cm in ft+in", cm170, "ft+in", 3, 0, "5 ft 6.929 in", false);
    // The remaining 0.929 in is 14.87 sixteenths, which rounds to 15/16. The text no longer equals
    // the value, hence not exact.
    row("170 cm to sixteenths", cm170, "ft+in", -1, 16, "5 ft 6 15/16 in", false);
    row("ten mm to 64ths", 10 / 25.4, "in", -1, 64, "25/64 in", false);
    row("exact half", 6.5, "in", -1, 16, "6 1/2 in", true);
    row("fraction reduced to a whole", 7.001, "in", -1, 8, "7 in", false);
    // 0.99 in is 15.84 sixteenths and rounds to a full inch. That makes 24 inches, which must
    // carry to 2 ft 0 in and not appear as 1 ft 12 in.
    row("fraction carries", 23.99, "ft+in", -1, 16, "2 ft 0 in", false);
    row("nearly 12 in carries", 23.999999999999996, "ft+in", 13, 0, "2 ft 0 in", false);
    row("rounded 12 in carries", 11.9999, "ft+in", 2, 0, "1 ft 0 in", false);
    row("carry through two parts", 3599.9999, "h+min+s", 2, 0, "1 h 0 min 0 s", false);
    // 35.9999 rounds to 36 inches: the inches carry into the feet, and the third foot carries on
    // into the yard.
    row("carry into a filled part", 35.9999, "yd+ft+in", 2, 0, "1 yd 0 ft 0 in", false);
    row("h min s", 5415, "h+min+s", 0, 0, "1 h 30 min 15 s", true);
    row("dms attached marks", 45015, "°+′+″", 0, 0, "12° 30′ 15″", true);
    row("negative", -90, "h+min", 0, 0, "-1 h 30 min", true);
    // A quantity whose parts all round to zero loses its sign, unlike formatDecimalLevel, which
    // writes -0.00.
    row("negative zero", -0.0001, "ft+in", 2, 0, "0 ft 0 in", false);
    row("st lb", 18, "st+lb", 3, 0, "1 st 4 lb", true);
    row("trailing zeros dropped", 67.5, "ft+in", 5, 0, "5 ft 7.5 in", true);
    row("name without symbol", 16, "stone walls+ft", 0, 0, "2 stone walls 2 ft", true);
    row("one by its singular", 8, "stone walls+ft", 0, 0, "1 stone wall 1 ft", true);
    row("across primaries", 51, "d+h", 0, 0, "2 d 3 h", true);
    // 10 ft is 3.048 m. Three whole meters are 9.843 ft, which leaves 0.157 ft although no whole
    // number of feet makes a meter.
    row("non-integer ratio", 10, "m+ft", 3, 0, "3 m 0.157 ft", false);
    // An empty text stands for an expected refusal. 1e16 feet would need seventeen digits, more
    // than a part may show.
    row("first part beyond 15 digits", 1e16 * 12, "ft+in", 0, 0, "", false);
    row("fraction beyond 15 digits", 1e16, "in", -1, 16, "", false);
    // Fifteen nines is the largest whole number of fifteen digits, so this row is the accepted
    // side of the limit.
    row("15 digits split", 999999999999999.0 * 12, "ft+in", 0, 0, "999999999999999 ft 0 in", true);
}

void TestQuantity::split() {
    QFETCH(double, value);
    QFETCH(QString, units);
    QFETCH(int, decimals);
    QFETCH(int, denominator);
    QFETCH(QString, text);
    QFETCH(bool, exact);
    const UnitList l = readUnitList(units, table_);
    QVERIFY2(l.ok(), qPrintable(l.problem));
    const SplitQuantity s = splitQuantity(value, l.units, table_, {decimals, denominator});
    if (text.isEmpty()) {
        QVERIFY(!s.ok());
        return;
    }
    QVERIFY2(s.ok(), qPrintable(s.problem));
    QCOMPARE(quantityText(s, l.units), text);
    QCOMPARE(s.exact, exact);
    // What the parts show reads back as the value shown.
    const Quantity back = readQuantity(quantityText(s, l.units), table_);
    QVERIFY2(back.ok(), qPrintable(back.problem));
    // The text is compared with the value shown, not the value given, since rounding may separate
    // them: 11.9999 is shown as 1 ft 0 in and reads back as 12.
    QCOMPARE(back.value, s.shown);
}

// The last column is the text the splitter writes, which need not repeat the input: 4'-8 3/8"
// returns as 4 ft 8.375 in, with symbols for marks and decimals for the fraction.
void TestQuantity::roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("through"); // the single unit in between
    QTest::addColumn<QString>("canonical");
    QTest::newRow("ft in via cm") << "5 ft 7 1/2 in"
                                  << "cm"
                                  << "5 ft 7.5 in";
    QTest::newRow("marks via m") << "4'-8 3/8\""
                                 << "m"
                                 << "4 ft 8.375 in";
    QTest::newRow("yd ft in via mm") << "2 yd 1 ft 6 in"
                                     << "mm"
                                     << "2 yd 1 ft 6 in";
    QTest::newRow("lb oz via kg") << "1 lb 3 oz"
                                  << "kg"
                                  << "1 lb 3 oz";
    QTest::newRow("st lb via kg") << "11 st 6.5 lb"
                                  << "kg"
                                  << "11 st 6.5 lb";
    QTest::newRow("clock via d") << "1:30:15"
                                 << "d"
                                 << "1 h 30 min 15 s";
    QTest::newRow("dms via degrees") << QString::fromUtf8("12°30'15\"") << QString::fromUtf8("°")
                                     << QString::fromUtf8("12° 30′ 15″");
    QTest::newRow("gal qt via cubic feet") << "3 gal 2 qt"
                                           << "cubic feet"
                                           << "3 gal 2 qt";
    QTest::newRow("d h via s") << "2 d 3 h"
                               << "s"
                               << "2 d 3 h";
    QTest::newRow("mi yd via m") << "1 mi 200 yd"
                                 << "m"
                                 << "1 mi 200 yd";
}

void TestQuantity::roundTrip() {
    QFETCH(QString, text);
    QFETCH(QString, through);
    QFETCH(QString, canonical);
    const Quantity q = readQuantity(text, table_);
    QVERIFY2(q.ok(), qPrintable(q.problem));
    const Unit middle = table_.unit(through);
    const double single = convertTo(q.value, q.units.last(), middle);
    const double back = convertTo(single, middle, q.units.last());
    // The number of decimals is taken from the converted value itself, so one call suits both the
    // whole parts and 8.375.
    const SplitQuantity s = splitQuantity(back, q.units, table_, {generalDecimals(back), 0});
    QVERIFY2(s.ok(), qPrintable(s.problem));
    QCOMPARE(quantityText(s, q.units), canonical);
}

void TestQuantity::exactSum() {
    // The parts are added exactly: 5 ft 7 1/2 in is 67.5 in and 171.45 cm, and the feet of
    // 1/3 ft 4 in are exactly 8 in although neither 1/3 nor 1/12 is a double.
    const Quantity q = readQuantity(QStringLiteral("5 ft 7 1/2 in"), table_);
    QCOMPARE(q.value, 67.5);
    // The general form is compared as text, so rounding noise in the product 67.5 * 2.54 would
    // show up as extra digits.
    QCOMPARE(generalForm(convertTo(q.value, q.units.last(), table_.unit("cm"))),
             QStringLiteral("171.45"));
    QCOMPARE(readQuantity(QStringLiteral("1/3 ft 4 in"), table_).value, 8.0);
    // Two units give one ratio, that of the larger to the next smaller: 1 gallon is 4 quarts.
    const PartRatios r = partRatios({table_.unit("gal"), table_.unit("qt")}, table_);
    QCOMPARE(r.ratios, QList<double>{4});
}

void TestQuantity::residualText_data() {
    QTest::addColumn<double>("difference");
    QTest::addColumn<QString>("text");
    QTest::newRow("plus") << 0.02125 << "+0.021";
    // The minus is the typographic sign U+2212, not the ASCII hyphen, so the text has to be built
    // from UTF-8.
    QTest::newRow("minus") << -0.078125 << QString::fromUtf8("\u22120.078");
    // Three decimals would show this difference as 0.000, so it is written with an exponent of at
    // least two digits.
    QTest::newRow("small") << 0.0000123 << "+1.2E-05";
}

void TestQuantity::residualText() {
    QFETCH(double, difference);
    QFETCH(QString, text);
    // The qualified name is needed because this slot has the same name and would hide the engine's
    // function.
    QCOMPARE(qx::engine::residualText(difference), text);
}

QTEST_APPLESS_MAIN(TestQuantity)
#include "tst_quantity.moc"
