// The unit-source reader and the database generator: exact evaluation of factors, the
// stored doubles, the rows written, and every refusal with its file and line.

#include "database/connection.h"
#include "database/error.h"
#include "database/shippedcontents.h"
#include "unitsource/exact.h"
#include "unitsource/unitsource.h"
#include "unitsource/writer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using qx::units::Catalogue;
using qx::units::Exact;
using qx::units::SourceError;

namespace {

// A folder of unit sources in a temporary directory.
class Sources {
public:
    Sources() { QVERIFY(dir_.isValid()); }
    QString path() const { return dir_.path(); }
    // Truncate makes a second write to the same name replace the file, which the variants in
    // sameSourcesSameContents rely on. The local QFile closes on return, so the content is on disk
    // before a reader opens it.
    void write(const QString& name, const QByteArray& content) {
        QFile f(dir_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // Each list entry becomes one line, so entry i of the list is line i + 1 of the file. The line
    // numbers expected in the refusal rows are counted this way.
    void write(const QString& name, const QStringList& lines) {
        write(name, lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    // The folder is read anew at each call, and a refused source comes out as a SourceError, which
    // the refusal tests catch.
    Catalogue read() const { return qx::units::readUnitSources(dir_.path()); }

private:
    QTemporaryDir dir_;
};

// The name must match exactly, case included, so a test also notices a changed spelling. The
// pointer leads into the catalogue passed in and is valid only while that catalogue lives and its
// list is unchanged.
const qx::units::CatalogueUnit* findUnit(const Catalogue& c, const QString& plural) {
    for (const auto& u : c.units) {
        if (u.plural == plural)
            return &u;
    }
    return nullptr;
}

// The key is class, input and output run together without a separator, such as "Lengthfeetmeters".
// As in findUnit, the match is exact and the result points into the catalogue.
const qx::engine::PrimaryConversionRow* findPrimary(const Catalogue& c, const QString& key) {
    for (const auto& p : c.primaries) {
        if (p.name() == key)
            return &p;
    }
    return nullptr;
}

// Two classes written in the order opposite to their file names. Line numbers matter to
// nobody here; the refusal rows below build their own files.
const QStringList kTemperature{
    QStringLiteral("# Temperature scales with offsets."),
    QStringLiteral("class: Temperature"),
    QStringLiteral(""),
    QStringLiteral("unit: degrees Celsius"),
    QStringLiteral("singular: degree Celsius"),
    QStringLiteral("primary: yes"),
    QStringLiteral("gnu: tempC()"),
    QStringLiteral("source: BIPM SI Brochure"),
    QStringLiteral("definition: The Celsius scale."),
    QStringLiteral(""),
    QStringLiteral("convert: degrees Celsius"),
    QStringLiteral("to: degrees Fahrenheit"),
    QStringLiteral("factor: 1.8"),
    QStringLiteral("addition: 32"),
    QStringLiteral(""),
    QStringLiteral("unit: degrees Fahrenheit"),
    QStringLiteral("singular: degree Fahrenheit"),
    QStringLiteral("primary: yes"),
    QStringLiteral("source: NIST SP 811"),
    QStringLiteral("definition: The Fahrenheit scale."),
    QStringLiteral(""),
    QStringLiteral("unit: kelvin"),
    QStringLiteral("singular: kelvin"),
    QStringLiteral("of: degrees Celsius"),
    QStringLiteral("factor: 1"),
    QStringLiteral("addition: -273.15"),
    QStringLiteral("source: BIPM SI Brochure"),
    QStringLiteral("definition: The thermodynamic temperature unit."),
    QStringLiteral(""),
    QStringLiteral("unit: degrees Rankine"),
    QStringLiteral("singular: degree Rankine"),
    QStringLiteral("of: degrees Fahrenheit"),
    QStringLiteral("factor: 1"),
    QStringLiteral("addition: -459.67"),
    QStringLiteral("source: NIST SP 811"),
    QStringLiteral("definition: Absolute scale in Fahrenheit degrees."),
};

// Other tests depend on the position and spelling of these lines: "unit: US survey feet" is the
// 18th, the number readsLayout expects, and sameSourcesSameContents finds the lines it changes by
// their full text. The doubled backslashes put a backslash and an n into the file, not a line
// break.
const QStringList kLength{
    QStringLiteral("class: Length"),
    QStringLiteral("unit: meters"),
    QStringLiteral("singular: meter"),
    QStringLiteral("primary: yes"),
    QStringLiteral("source: SI"),
    QStringLiteral("definition: The metre,"),
    QStringLiteral("  the SI unit of length.\\n"),
    QStringLiteral("# a comment inside a block"),
    QStringLiteral("\tSecond line \\n\\n Third line."),
    QStringLiteral("unit: feet"),
    QStringLiteral("singular: foot"),
    QStringLiteral("primary: yes"),
    QStringLiteral("source: 1959 agreement"),
    QStringLiteral("definition: The international foot."),
    QStringLiteral("convert: Feet"),
    QStringLiteral("to: METERS"),
    QStringLiteral("factor:0.3048"),
    QStringLiteral("unit: US survey feet"),
    QStringLiteral("singular: US survey foot"),
    QStringLiteral("of: meters"),
    QStringLiteral("factor: 1200/3937"),
    QStringLiteral("gnu: survey_foot"),
    QStringLiteral("gnu-exception: none really; checks the key"),
    QStringLiteral("source: US survey foot notice"),
    QStringLiteral("definition: The survey foot."),
    QStringLiteral("unit: international feet"),
    QStringLiteral("singular: international foot"),
    QStringLiteral("of: meters"),
    QStringLiteral("factor: 0.3048"),
    QStringLiteral("source: 1959 agreement"),
    QStringLiteral("definition: The foot again, against meters."),
    QStringLiteral("unit: inches"),
    QStringLiteral("singular: inch"),
    QStringLiteral("of: feet"),
    QStringLiteral("factor: 1/12"),
    QStringLiteral("source: 1959 agreement"),
    QStringLiteral("definition: A twelfth of a foot."),
    QStringLiteral("unit: rounded feet"),
    QStringLiteral("singular: rounded foot"),
    QStringLiteral("of: meters"),
    QStringLiteral("factor: 0.3048"),
    QStringLiteral("reverse-factor: 3.28"),
    QStringLiteral("reverse-addition: 0.5"),
    QStringLiteral("source: test"),
    QStringLiteral("definition: Overridden reverse."),
    // A plural may equal another unit's singular: plurals and singulars are apart.
    QStringLiteral("unit: foot"),
    QStringLiteral("singular: foot-unit"),
    QStringLiteral("of: feet"),
    QStringLiteral("factor: 1"),
    QStringLiteral("source: test"),
    QStringLiteral("definition: A plural equal to a singular."),
};

// The three leading bytes are the UTF-8 byte-order mark. The result goes to the QByteArray form of
// write(), which adds no line ends of its own.
QByteArray crlf(const QStringList& lines) {
    return "\xEF\xBB\xBF" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

} // namespace

// The tests climb from single expressions to the catalogue read from a folder, then to the
// database file and finally to the command run as a process. Each test writes its own sources to a
// temporary folder and no state is shared between slots, so they can run alone or in any order. A
// slot with a partner ending in _data runs once for each row of it.
class TestGenerator : public QObject {
    Q_OBJECT

private slots:
    void exactValues_data();
    void exactValues();
    void nearestDouble_data();
    void nearestDouble();
    void outOfRange_data();
    void outOfRange();
    void badExpression_data();
    void badExpression();

    void unitRows_data();
    void unitRows();
    void primaryRows_data();
    void primaryRows();
    void kinds();
    void readsLayout();
    void storesNamesComposed();
    void databaseRows();

    void aliasRows();
    void refusals_data();
    void refusals();
    void reportsEveryRefusal();
    void commandLine();
    void sameSourcesSameContents();
};

// The second column is the canonical text of the value, in lowest terms, so two expressions of
// equal value must give the same text.
void TestGenerator::exactValues_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("exact");
    QTest::newRow("integer") << "5280"
                             << "5280";
    // 0.3048 is read as 3048/10000 and reduced by 8 to 381/1250; no double is involved on the way.
    QTest::newRow("decimal") << "0.3048"
                             << "381/1250";
    QTest::newRow("ratio in lowest terms") << "1200/3937"
                                           << "1200/3937";
    QTest::newRow("reducible ratio") << "24/36"
                                     << "2/3";
    QTest::newRow("decimal exponent") << "1.0e-3"
                                      << "1/1000";
    QTest::newRow("exponent with plus") << "2.54E+1"
                                        << "127/5";
    QTest::newRow("negative decimal") << "-273.15"
                                      << "-5463/20";
    // 5280 * 381/1250 = 2011680/1250, reduced by 10 to 201168/125, which is 1609.344.
    QTest::newRow("product") << "5280*0.3048"
                             << "201168/125";
    QTest::newRow("cubic foot in cubic inches") << "0.3048^3*1728"
                                                << "11946169656/244140625";
    // Multiplying both parts by 2 * 10^12 clears the decimals: 4.4482216152605 becomes
    // 8896443230521 and 0.09290304 becomes 185806080000, already in lowest terms.
    QTest::newRow("kgf per square foot") << "(0.45359237*9.80665)/0.3048^2"
                                         << "8896443230521/185806080000";
    QTest::newRow("precedence") << "1+2*3"
                                << "7";
    // (10 - 4) - 3 = 3; grouping from the right would give 10 - (4 - 3) = 9.
    QTest::newRow("minus is left-associative") << "10-4-3"
                                               << "3";
    // (12/4)/3 = 1; grouping from the right would give 12/(4/3) = 9.
    QTest::newRow("division is left-associative") << "12/4/3"
                                                  << "1";
    // 2^(3^2) = 2^9 = 512; grouping from the left would give 8^2 = 64.
    QTest::newRow("power is right-associative") << "2^3^2"
                                                << "512";
    QTest::newRow("negative power") << "10^-3"
                                    << "1/1000";
    QTest::newRow("power of a ratio") << "(2/3)^-2"
                                      << "9/4";
    QTest::newRow("power of zero") << "7^0"
                                   << "1";
    // The power is taken first and the sign applied to the result, -(2^2); the next row shows that
    // parentheses are needed to square a negative number.
    QTest::newRow("sign binds looser than power") << "-2^2"
                                                  << "-4";
    QTest::newRow("parenthesised negative base") << "(-2)^2"
                                                 << "4";
    QTest::newRow("sign after operator") << "2*-3"
                                         << "-6";
    // Blanks and tabs are skipped around numbers and operators, but they do not join two numbers:
    // "1 2" is refused in badExpression_data.
    QTest::newRow("blanks") << " 1 /\t3 "
                            << "1/3";
    QTest::newRow("negative ratio") << "-160/9"
                                    << "-160/9";
    // Three rounded thirds need not add up to one, but three exact ones do, and the text is then
    // the plain integer.
    QTest::newRow("thirds add up") << "1/3+1/3+1/3"
                                   << "1";
    // A leading zero has no special meaning, so 007.50 is the decimal 7.5 = 15/2 and not an octal
    // number.
    QTest::newRow("leading zeros") << "007.50"
                                   << "15/2";
    // Multiples of pi stay exact, and read back as written.
    QTest::newRow("degrees in a radian") << "180/pi"
                                         << "180/pi";
    // The reciprocal moves pi from the denominator to the numerator: 1/(180/pi) = pi/180.
    QTest::newRow("radians in a degree") << "1/(180/pi)"
                                         << "pi/180";
    // The powers of pi add up to zero, so the value is rational again and prints without pi.
    QTest::newRow("pi cancels") << "pi/4*(4/pi)"
                                << "1";
    // The square applies to the coefficient and to pi alike: (2*pi)^2 = 4*pi^2, then divided by 3.
    QTest::newRow("square of pi") << "(2*pi)^2/3"
                                  << "4*pi^2/3";
    // With both a number and a power of pi below the line, the text needs parentheses; without
    // them, 1/3*pi^2 would read back as pi^2/3.
    QTest::newRow("over a square of pi") << "1/(3*pi^2)"
                                         << "1/(3*pi^2)";
    QTest::newRow("rational root") << "sqrt(9/4)"
                                   << "3/2";
    // The root halves the power of pi and takes the root of the coefficient: sqrt(1/16) = 1/4 and
    // pi^2 becomes pi.
    QTest::newRow("root of a square of pi") << "sqrt(pi^2/16)"
                                            << "pi/4";
}

void TestGenerator::exactValues() {
    QFETCH(QString, expression);
    QFETCH(QString, exact);
    QString error;
    // A refused expression leaves its reason in error, which the next check prints if parsing
    // fails.
    const auto v = Exact::parse(expression, &error);
    QVERIFY2(v, qPrintable(error));
    QCOMPARE(v->toString(), exact);
}

void TestGenerator::nearestDouble_data() {
    // The expected doubles come from a correctly rounded operation of exact operands:
    // a decimal literal, or one IEEE division of two exactly representable integers.
    QTest::addColumn<QString>("expression");
    QTest::addColumn<double>("nearest");
    // 1250.0 / 381.0 rounds once, from two exact integers. Writing 1 / 0.3048 here would round
    // twice, first the literal and then the quotient, and could miss the nearest double.
    QTest::newRow("reverse of 0.3048") << "1/0.3048" << 1250.0 / 381.0;
    QTest::newRow("US survey foot") << "1200/3937" << 1200.0 / 3937.0;
    QTest::newRow("reverse of the survey foot") << "1/(1200/3937)" << 3937.0 / 1200.0;
    // The exact sum is 3/10, whose nearest double is the literal 0.3. Adding the doubles 0.1 and
    // 0.2 gives 0.30000000000000004 instead, so this row fails if the sum is taken in floating
    // point.
    QTest::newRow("sum of tenths") << "0.1+0.2" << 0.3;
    QTest::newRow("cubic foot") << "0.3048^3*1728" << 48.931510910976;
    QTest::newRow("five ninths") << "5/9" << 5.0 / 9.0;
    QTest::newRow("Fahrenheit offset") << "-160/9" << -160.0 / 9.0;
    QTest::newRow("tiny decimal") << "1e-300" << 1e-300;
    QTest::newRow("large power") << "2^1023" << std::ldexp(1.0, 1023);
    // From 2^53 on, doubles are 2 apart, so 2^53 + 1 lies halfway between two of them. The tie
    // goes to the one with the even significand, here the lower, 2^53.
    QTest::newRow("tie rounds to even (down)") << "2^53+1" << std::ldexp(1.0, 53);
    // 2^53 + 3 lies halfway between 2^53 + 2 and 2^53 + 4, and this time the even significand
    // belongs to the upper one.
    QTest::newRow("tie rounds to even (up)") << "2^53+3" << std::ldexp(1.0, 53) + 4;
    // The extra thousandth breaks the tie upwards. It shows that the remainder below the last bit
    // is not dropped before the rounding is decided.
    QTest::newRow("just above a tie") << "2^53+1+1/1000" << std::ldexp(1.0, 53) + 2;
}

void TestGenerator::nearestDouble() {
    QFETCH(QString, expression);
    QFETCH(double, nearest);
    // A null error pointer is allowed for callers that do not need the reason.
    const auto v = Exact::parse(expression, nullptr);
    QVERIFY(v);
    const auto d = v->toDouble();
    QVERIFY(d);
    QCOMPARE(*d, nearest); // bit for bit: QCOMPARE on doubles is fuzzy, so check again
    QVERIFY(*d == nearest);
}

// These values parse without trouble, since exact numbers have no such limits; only the step to a
// double must give no value, rather than infinity, zero or a number with reduced precision.
void TestGenerator::outOfRange_data() {
    QTest::addColumn<QString>("expression");
    QTest::newRow("above the largest double") << "10^400";
    // The largest double is 2^1024 - 2^971. This value lies halfway between it and 2^1024, and the
    // tie to even would go upwards, to infinity.
    QTest::newRow("rounds up to infinity") << "2^1024-2^970";
    QTest::newRow("negative overflow") << "-(2^1024)";
    QTest::newRow("below the smallest normal double") << "2^-1023";
    QTest::newRow("far below") << "10^-400";
}

void TestGenerator::outOfRange() {
    QFETCH(QString, expression);
    const auto v = Exact::parse(expression, nullptr);
    QVERIFY(v);
    QVERIFY(!v->toDouble());
}

// The reason is a fragment of the message, not the whole text, because the message also carries
// the position of the error.
void TestGenerator::badExpression_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << ""
                           << "found the end";
    QTest::newRow("division by zero") << "1/0"
                                      << "division by zero";
    // The divisor is zero only once it has been evaluated, so the check has to look at the value
    // and not at the text.
    QTest::newRow("division by a zero expression") << "1/(2-2)"
                                                   << "division by zero";
    // 0^-1 means 1/0, so it is reported as a division.
    QTest::newRow("zero to a negative power") << "0^-1"
                                              << "division by zero";
    QTest::newRow("two numbers") << "1 2"
                                 << "unexpected '2'";
    QTest::newRow("two decimal points") << "1.2.3"
                                        << "unexpected '.'";
    // Digits are needed after the point as well, so "1." is no shorthand for 1.
    QTest::newRow("point without digits") << "1."
                                          << "digit expected";
    QTest::newRow("exponent without digits") << "1e"
                                             << "exponent";
    // The exponent must be a whole number, since 2^0.5 is irrational and has no exact fraction.
    QTest::newRow("fractional power") << "2^0.5"
                                      << "not a whole number";
    QTest::newRow("unclosed parenthesis") << "(1+2"
                                          << "')' expected";
    QTest::newRow("dangling operator") << "1+"
                                       << "found the end";
    // The bar is a division sign in GNU units. It is refused here, so a factor copied from there
    // has to be rewritten as 1/3.
    QTest::newRow("GNU units fraction bar") << "1|3"
                                            << "unexpected '|'";
    QTest::newRow("unknown constant") << "tau"
                                      << "a number or '(' expected";
    // There is no implied product: the letter is met while the number is still being read, and
    // "2*pi" has to be written out.
    QTest::newRow("constant joined to a number") << "2pi"
                                                 << "unexpected 'p' in a number";
    // The argument is evaluated first, so it is the value -1 that is refused, not the minus sign.
    QTest::newRow("root of a negative value") << "sqrt(2-3)"
                                              << "the root of a negative value";
    QTest::newRow("unit name") << "0.3048 m"
                               << "unexpected 'm'";
    // The comma is no decimal mark, so a number typed with one is refused instead of being cut
    // short at 0.
    QTest::newRow("decimal comma") << "0,3048"
                                   << "unexpected ','";
    // Powers group from the right, so this is 10^(10^10), a number of ten billion digits. It must
    // be refused before it is computed, or the test would run out of time or memory.
    QTest::newRow("huge power") << "10^10^10"
                                << "too large";
    // The same guard for an exponent written inside a number, which does not pass through the
    // power operator.
    QTest::newRow("huge decimal exponent") << "1e99999"
                                           << "too large";
    // Deep nesting fails with a message instead of overflowing the stack.
    QTest::newRow("20,000 parentheses")
        << QString(20000, u'(') + u'1' + QString(20000, u')') << "nested more than 200 levels";
    // Signs nest like parentheses, one level for each sign, so they count against the same limit.
    QTest::newRow("100,000 signs") << QString(100000, u'-') + u'1' << "nested more than 200 levels";
    // The value would be plain 1; only the depth is refused, as each ^ opens a further level on
    // its right.
    QTest::newRow("a tower of powers")
        << QStringList(20000, QStringLiteral("1")).join(u'^') << "nested more than 200 levels";
}

void TestGenerator::badExpression() {
    QFETCH(QString, expression);
    QFETCH(QString, reason);
    QString error;
    // No value may come back; the message is then checked in two parts, for its reason and for the
    // position that tells the author where to look.
    QVERIFY(!Exact::parse(expression, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("at position")), qPrintable(error));
}

// The input pair converts a unit to its primary unit and the output pair converts back. The
// numbers are compared bit for bit in unitRows, so each expected value is written as a literal or
// as one division of exact integers.
void TestGenerator::unitRows_data() {
    QTest::addColumn<QString>("plural");
    QTest::addColumn<QString>("singular");
    QTest::addColumn<QString>("primaryUnit");
    QTest::addColumn<bool>("primary");
    QTest::addColumn<double>("inConv");
    QTest::addColumn<double>("inAdd");
    QTest::addColumn<double>("outConv");
    QTest::addColumn<double>("outAdd");
    // A primary unit names itself as its primary unit and converts by factor 1 and addition 0 in
    // both directions.
    QTest::newRow("primary unit") << "meters"
                                  << "meter"
                                  << "meters" << true << 1.0 << 0.0 << 1.0 << 0.0;
    // The reverse comes from the exact fraction, 3937/1200, and is rounded once. Dividing 1 by the
    // already rounded double could end one bit away.
    QTest::newRow("survey foot reverses exactly")
        << "US survey feet"
        << "US survey foot"
        << "meters" << false << 1200.0 / 3937.0 << 0.0 << 3937.0 / 1200.0 << 0.0;
    QTest::newRow("0.3048 reverses from 1250/381")
        << "international feet"
        << "international foot"
        << "meters" << false << 0.3048 << 0.0 << 1250.0 / 381.0 << 0.0;
    // 1/12 is not exact as a double, yet the reverse is exactly 12 because it is taken from the
    // fraction.
    QTest::newRow("a twelfth reverses to 12")
        << "inches"
        << "inch"
        << "feet" << false << 1.0 / 12.0 << 0.0 << 12.0 << 0.0;
    // Given 'reverse-factor:' and 'reverse-addition:' replace the derived values: 3.28 and 0.5 are
    // stored instead of 1250/381 and 0.
    QTest::newRow("overridden reverse") << "rounded feet"
                                        << "rounded foot"
                                        << "meters" << false << 0.3048 << 0.0 << 3.28 << 0.5;
    // The derived reverse addition is -A/F, here 273.15/1. Applied to 0 degrees Celsius, it gives
    // 273.15 kelvin.
    QTest::newRow("negative addition")
        << "kelvin"
        << "kelvin"
        << "degrees Celsius" << false << 1.0 << -273.15 << 1.0 << 273.15;
    QTest::newRow("Rankine") << "degrees Rankine"
                             << "degree Rankine"
                             << "degrees Fahrenheit" << false << 1.0 << -459.67 << 1.0 << 459.67;
    // The plural "foot" is also the singular of "feet". Plurals are compared only with plurals and
    // singulars only with singulars, so both units stand.
    QTest::newRow("plural equal to a singular") << "foot"
                                                << "foot-unit"
                                                << "feet" << false << 1.0 << 0.0 << 1.0 << 0.0;
}

void TestGenerator::unitRows() {
    QFETCH(QString, plural);
    QFETCH(QString, singular);
    QFETCH(QString, primaryUnit);
    QFETCH(bool, primary);
    QFETCH(double, inConv);
    QFETCH(double, inAdd);
    QFETCH(double, outConv);
    QFETCH(double, outAdd);
    Sources src;
    src.write(QStringLiteral("temperature.units"), kTemperature);
    src.write(QStringLiteral("length.units"), kLength);
    // Both files are read for each row, so a unit is found with the other class present as well.
    const Catalogue c = src.read();
    const auto* u = findUnit(c, plural);
    QVERIFY(u);
    QCOMPARE(u->singular, singular);
    QCOMPARE(u->primaryUnit, primaryUnit);
    QCOMPARE(u->primary, primary);
    // Plain == is used because QCOMPARE accepts doubles that differ slightly. On a failure the
    // value is printed with 17 digits, enough to tell any two doubles apart.
    QVERIFY2(u->inConversion == inConv, qPrintable(QString::number(u->inConversion, 'g', 17)));
    QVERIFY(u->inAddition == inAdd);
    QVERIFY2(u->outConversion == outConv, qPrintable(QString::number(u->outConversion, 'g', 17)));
    QVERIFY(u->outAddition == outAdd);
}

// The sources give each pair of primary units once, but the catalogue holds three sorts of rows:
// the pair as written, its reverse, and each primary unit to itself.
void TestGenerator::primaryRows_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<double>("conversion");
    QTest::addColumn<double>("addition");
    QTest::addColumn<QString>("description");
    QTest::newRow("as written") << "Lengthfeetmeters"
                                << "feet"
                                << "meters" << 0.3048 << 0.0
                                << "Base Length conversion is feet <--> meters";
    // Input and output change places and the factor is inverted, but the description keeps the
    // direction in which the pair was written.
    QTest::newRow("derived reverse")
        << "Lengthmetersfeet"
        << "meters"
        << "feet" << 1250.0 / 381.0 << 0.0 << "Base Length conversion is feet <--> meters";
    QTest::newRow("self") << "Lengthfeetfeet"
                          << "feet"
                          << "feet" << 1.0 << 0.0 << "Base Length conversion is feet <--> feet";
    QTest::newRow("with addition")
        << "Temperaturedegrees Celsiusdegrees Fahrenheit"
        << "degrees Celsius"
        << "degrees Fahrenheit" << 1.8 << 32.0
        << "Base Temperature conversion is degrees Celsius <--> degrees Fahrenheit";
    // The forward conversion is F = 1.8 C + 32, so the reverse has the factor 1/1.8 = 5/9 and the
    // addition -32/1.8 = -160/9.
    QTest::newRow("reverse addition is -A/F")
        << "Temperaturedegrees Fahrenheitdegrees Celsius"
        << "degrees Fahrenheit"
        << "degrees Celsius" << 5.0 / 9.0 << -160.0 / 9.0
        << "Base Temperature conversion is degrees Celsius <--> degrees Fahrenheit";
    // The row of a unit to itself is plain identity even in a class whose other conversions have
    // offsets.
    QTest::newRow("self with offsets elsewhere")
        << "Temperaturedegrees Fahrenheitdegrees Fahrenheit"
        << "degrees Fahrenheit"
        << "degrees Fahrenheit" << 1.0 << 0.0
        << "Base Temperature conversion is degrees Fahrenheit <--> degrees Fahrenheit";
}

void TestGenerator::primaryRows() {
    QFETCH(QString, key);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(double, conversion);
    QFETCH(double, addition);
    QFETCH(QString, description);
    Sources src;
    src.write(QStringLiteral("temperature.units"), kTemperature);
    src.write(QStringLiteral("length.units"), kLength);
    const Catalogue c = src.read();
    QCOMPARE(c.primaries.size(), 8); // two classes with two primary units each: 2² + 2²
    const auto* p = findPrimary(c, key);
    QVERIFY(p);
    QCOMPARE(p->input, input);
    QCOMPARE(p->output, output);
    QVERIFY2(p->conversion.factor == conversion,
             qPrintable(QString::number(p->conversion.factor, 'g', 17)));
    QVERIFY2(p->conversion.addition == addition,
             qPrintable(QString::number(p->conversion.addition, 'g', 17)));
    QCOMPARE(p->description, description);
    // The class is not a column of its own: it is read off the start of the key, which begins with
    // the class name.
    QCOMPARE(p->cls, key.startsWith(QLatin1String("Length")) ? QStringLiteral("Length")
                                                             : QStringLiteral("Temperature"));
}

// The kind of a conversion and its reverse: a reciprocal's reverse has the same constant, a
// circle kind's reverse is the other circle kind with the scales swapped.
void TestGenerator::kinds() {
    using qx::engine::ConversionKind;
    // Three primary units make three pairs, a-b, a-c and b-c. All of them have to be given below,
    // since a pair without a conversion is refused.
    const QStringList head{"class: Shapes", "unit: a",        "singular: a",    "primary: yes",
                           "source: S",     "definition: D.", "unit: b",        "singular: b",
                           "primary: yes",  "source: S",      "definition: D.", "unit: c",
                           "singular: c",   "primary: yes",   "source: S",      "definition: D."};
    Sources src;
    src.write(
        QStringLiteral("shapes.units"),
        QStringList(head + QStringList{"convert: a", "to: b", "kind: reciprocal", "factor: 100",
                                       "convert: a", "to: c", "kind: circle-area", "factor: 1",
                                       "scale: 0.3048^2", "reverse-scale: 3.28083989501312",
                                       "convert: b", "to: c", "factor: 2"}));
    const Catalogue c = src.read();
    const auto* ab = findPrimary(c, QStringLiteral("Shapesab"));
    const auto* ba = findPrimary(c, QStringLiteral("Shapesba"));
    const auto* ac = findPrimary(c, QStringLiteral("Shapesac"));
    const auto* ca = findPrimary(c, QStringLiteral("Shapesca"));
    const auto* bc = findPrimary(c, QStringLiteral("Shapesbc"));
    // All pointers are checked together here, so the comparisons below can follow them freely.
    QVERIFY(ab && ba && ac && ca && bc);
    QCOMPARE(ab->conversion.kind, ConversionKind::Reciprocal);
    QCOMPARE(ba->conversion.kind, ConversionKind::Reciprocal);
    // With b = 100/a, solving for a gives a = 100/b, so both directions keep the constant 100 and
    // it is not inverted.
    QCOMPARE(ab->conversion.factor, 100.0);
    QCOMPARE(ba->conversion.factor, 100.0);
    QCOMPARE(ac->conversion.kind, ConversionKind::CircleArea);
    QCOMPARE(ca->conversion.kind, ConversionKind::CircleDiameter);
    // The scale is an expression like a factor: 0.3048^2 = 0.09290304, stored as the nearest
    // double.
    QCOMPARE(ac->conversion.scale, 0.09290304);
    QCOMPARE(ac->conversion.reverseScale, 3.28083989501312);
    // Seen from the other direction the two scales change roles, so the reverse row holds them the
    // other way round, taken over as they are and not recomputed.
    QCOMPARE(ca->conversion.scale, 3.28083989501312);
    QCOMPARE(ca->conversion.reverseScale, 0.09290304);
    // This block has no 'kind:' line, and a conversion without one is linear.
    QCOMPARE(bc->conversion.kind, ConversionKind::Linear);
    // A unit's conversion to itself is linear, although both conversions written for "a" are of
    // other kinds.
    QCOMPARE(findPrimary(c, QStringLiteral("Shapesaa"))->conversion.kind, ConversionKind::Linear);
}

void TestGenerator::readsLayout() {
    // Continuation lines, comments inside a block, "\n" in a definition, a key without a
    // blank after its colon, CRLF line ends and a byte-order mark.
    Sources src;
    src.write(QStringLiteral("length.units"), crlf(kLength));
    const Catalogue c = src.read();
    const auto* meters = findUnit(c, QStringLiteral("meters"));
    QVERIFY(meters);
    QCOMPARE(meters->cls, QStringLiteral("Length"));
    // Continuation lines are joined with one blank, the comment line between them leaves no trace,
    // and a written \n becomes a line break that swallows the blanks around it. The source follows
    // after an empty line.
    QCOMPARE(meters->comments,
             QStringLiteral("The metre, the SI unit of length.\nSecond line\n\nThird line."
                            "\n\nSource: SI"));
    const auto* survey = findUnit(c, QStringLiteral("US survey feet"));
    QVERIFY(survey);
    QCOMPARE(survey->gnu, QStringLiteral("survey_foot"));
    QCOMPARE(survey->gnuException, QStringLiteral("none really; checks the key"));
    // The unit remembers the line of its 'unit:' key. Comment and continuation lines count too,
    // and neither CRLF nor the byte-order mark shifts the number.
    QCOMPARE(survey->line, 18);
    QVERIFY(findPrimary(c, QStringLiteral("Lengthfeetmeters"))); // "Feet"/"METERS" as spelled
}

// A name typed with a combining ring is written in its composed form, the form the program
// stores and looks up.
void TestGenerator::storesNamesComposed() {
    Sources src;
    // The escapes add a combining mark after a plain letter: A and U+030A stand for U+00C5, o and
    // U+0308 for U+00F6, e and U+0301 for U+00E9.
    src.write(QStringLiteral("length.units"),
              QStringList{"class: Le\u0301ngth", "unit: meters", "singular: meter", "primary: yes",
                          "source: SI", "definition: The metre.", "", "unit: A\u030Angstro\u0308ms",
                          "singular: A\u030Angstro\u0308m", "of: meters", "factor: 1e-10",
                          "source: S", "definition: D."});
    const Catalogue c = src.read();
    // The composed spelling is searched with an exact comparison, so a name kept in its decomposed
    // form would not be found at all.
    const auto* unit = findUnit(c, QStringLiteral("\u00C5ngstr\u00F6ms"));
    QVERIFY(unit);
    QCOMPARE(unit->plural, QStringLiteral("\u00C5ngstr\u00F6ms"));
    QCOMPARE(unit->singular, QStringLiteral("\u00C5ngstr\u00F6m"));
    QCOMPARE(unit->cls, QStringLiteral("L\u00E9ngth"));
}

void TestGenerator::databaseRows() {
    Sources src;
    // Written in reverse order of the file names: rows follow the names.
    src.write(QStringLiteral("temperature.units"), kTemperature);
    src.write(QStringLiteral("length.units"), kLength);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("conversions.mdb"));
    // The returned catalogue is the yardstick for the rest of the test: the rows in the file are
    // compared with it one by one.
    const Catalogue c = qx::units::generateDatabase(src.path(), path, QStringLiteral("s3cret"));

    try {
        // Opening with the wrong password must throw. If it returns, QFAIL ends the test; if it
        // throws, the error number has to be the one for an unrecognized format, not just any
        // failure.
        qx::db::Connection::open(path, QStringLiteral("wren"));
        QFAIL("the database opened with a wrong password");
    } catch (const qx::db::DbError& e) {
        QCOMPARE(e.number(), qx::db::kErrUnrecognizedFormat);
    }
    auto db = qx::db::Connection::open(path, QStringLiteral("s3cret"));

    // The order by rowid is the order of insertion, which makes row i of the table comparable with
    // entry i of the catalogue.
    auto units = db.query(QStringLiteral("SELECT * FROM Allconversions ORDER BY rowid"));
    // The expected count is taken from the sources themselves, 7 units of length and 4 of
    // temperature, so units added to the lists need no change here.
    QCOMPARE(units.rowCount(), int(kLength.filter(QStringLiteral("unit: ")).size() +
                                   kTemperature.filter(QStringLiteral("unit: ")).size()));
    for (int i = 0; i < units.rowCount(); ++i) {
        const auto& row = c.units.at(i);
        // Values are fetched by column name, so the test does not depend on the order of the
        // columns. The lambda holds i by reference and reads the current row.
        const auto value = [&](const char* field) {
            return units.valueAt(i, units.columnIndex(QLatin1String(field)));
        };
        QCOMPARE(value("Index").toInt(), i);
        QCOMPARE(value("input units").toString(), row.plural);
        QCOMPARE(value("input unit").toString(), row.singular);
        // Compared with ==, since a double has to come back from the file with no change at all.
        QVERIFY(value("input conversion").toDouble() == row.inConversion);
        QVERIFY(value("input addition").toDouble() == row.inAddition);
        QVERIFY(value("output conversion").toDouble() == row.outConversion);
        QVERIFY(value("output addition").toDouble() == row.outAddition);
        QCOMPARE(value("Primary").toInt(), row.primary ? 1 : 0);
        QCOMPARE(value("Primary unit").toString(), row.primaryUnit);
        // Two columns carry the primary unit, and both must agree with the catalogue.
        QCOMPARE(value("USmetric").toString(), row.primaryUnit);
        QCOMPARE(value("Class").toString(), row.cls);
        QCOMPARE(value("Comments").toString(), row.comments);
        QCOMPARE(value("User").toString(), QStringLiteral("no"));
    }
    // length.units was written second but sorts first by name, so its class and its first unit
    // open the table.
    QCOMPARE(units.valueAt(0, units.columnIndex(QStringLiteral("Class"))).toString(),
             QStringLiteral("Length"));
    QCOMPARE(units.valueAt(0, units.columnIndex(QStringLiteral("input units"))).toString(),
             QStringLiteral("meters"));
    // The seven length units come first, and kelvin is the third unit of the temperature file, so
    // its row is 7 + 2 = 9, counted from 0.
    const int kelvinRow = int(kLength.filter(QStringLiteral("unit: ")).size()) + 2;
    QCOMPARE(units.valueAt(kelvinRow, units.columnIndex(QStringLiteral("Comments"))).toString(),
             QStringLiteral("The thermodynamic temperature unit.\n\nSource: BIPM SI Brochure"));

    auto primaries = db.query(QStringLiteral("SELECT * FROM Primaryconversion ORDER BY rowid"));
    QCOMPARE(primaries.rowCount(), c.primaries.size());
    for (int i = 0; i < primaries.rowCount(); ++i) {
        const auto& row = c.primaries.at(i);
        const auto value = [&](const char* field) {
            return primaries.valueAt(i, primaries.columnIndex(QLatin1String(field)));
        };
        QCOMPARE(value("conversion name").toString(), row.name());
        QCOMPARE(value("Input").toString(), row.input);
        QCOMPARE(value("Output").toString(), row.output);
        QVERIFY(value("Conversion").toDouble() == row.conversion.factor);
        QVERIFY(value("Addition").toDouble() == row.conversion.addition);
        QCOMPARE(value("Description").toString(), row.description);
        QCOMPARE(value("Class").toString(), row.cls);
        // This table marks the shipped rows with the number 0, while Allconversions uses the text
        // "no".
        QCOMPARE(value("User").toInt(), 0);
    }
    // The engine looks keys up in lower case.
    auto found =
        db.query(QStringLiteral("SELECT * FROM primaryconversion where [conversion name] = ? ;"),
                 {QStringLiteral("temperaturedegrees fahrenheitdegrees celsius")});
    // The stored name has capitals and the query has none, so exactly one hit shows that the
    // look-up ignores case.
    QCOMPARE(found.rowCount(), 1);
    QVERIFY(found.number(QStringLiteral("Addition")) == -160.0 / 9.0);
}

void TestGenerator::aliasRows() {
    // Symbols keep their case ("Mm" beside "mm"), a text two units mark ambiguous is
    // accepted, and every alias is written to a table of its own.
    Sources src;
    // "pt" and "milli" are each claimed by a unit in both files, and both claimants mark them
    // ambiguous, which is what makes them acceptable. Only points names itself as the default
    // reading of "pt".
    src.write(QStringLiteral("length.units"),
              QStringList{"class: Length",     "unit: meters",
                          "singular: meter",   "primary: yes",
                          "symbol: m",         "alias: metre, metres",
                          "source: SI",        "definition: D.",
                          "unit: millimeters", "singular: millimeter",
                          "of: meters",        "factor: 1/1000",
                          "symbol: mm",        "ambiguous-alias: milli",
                          "source: SI",        "definition: D.",
                          "unit: megameters",  "singular: megameter",
                          "of: meters",        "factor: 1000000",
                          "symbol: Mm",        "source: SI",
                          "definition: D.",    "unit: points",
                          "singular: point",   "of: meters",
                          "factor: 0.0254/72", "ambiguous-symbol: pt",
                          "default-for: pt",   "default-reason: R.",
                          "source: S",         "definition: D."});
    // "L,l" and "mL , ml" are lists with and without blanks around the comma, and "MILLI" repeats
    // the other file's "milli" in capitals to show that aliases are matched without regard to case
    // but stored as typed.
    src.write(QStringLiteral("volume.units"), QStringList{"class: Volume",
                                                          "unit: liters",
                                                          "singular: liter",
                                                          "primary: yes",
                                                          "symbol: L,l",
                                                          "source: SI",
                                                          "definition: D.",
                                                          "unit: milliliters",
                                                          "singular: milliliter",
                                                          "of: liters",
                                                          "factor: 1/1000",
                                                          "symbol:  mL ,  ml",
                                                          "ambiguous-alias: MILLI",
                                                          "source: SI",
                                                          "definition: D.",
                                                          "unit: pints",
                                                          "singular: pint",
                                                          "of: liters",
                                                          "factor: 0.473176473",
                                                          "ambiguous-symbol: pt",
                                                          "source: S",
                                                          "definition: D."});
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("conversions.mdb"));
    const Catalogue c = qx::units::generateDatabase(src.path(), path, QStringLiteral("pw"));
    const auto* ml = findUnit(c, QStringLiteral("milliliters"));
    QVERIFY(ml);
    // Two symbols and one alias, kept in one list in the order of the source.
    QCOMPARE(ml->aliases.size(), 3);
    QCOMPARE(ml->aliases[1].text, QStringLiteral("ml")); // blanks around an entry dropped
    QVERIFY(ml->aliases[1].symbol && !ml->aliases[1].ambiguous);
    // The kind of text and its ambiguity are separate flags: MILLI is an alias, not a symbol, and
    // is marked ambiguous.
    QVERIFY(!ml->aliases[2].symbol && ml->aliases[2].ambiguous);

    auto db = qx::db::Connection::open(path, QStringLiteral("pw"));
    auto rows = db.query(QStringLiteral("SELECT [input units], [Class], [Alias], [Symbol], "
                                        "[Ambiguous] FROM Unitaliases ORDER BY rowid"));
    QStringList got;
    for (int i = 0; i < rows.rowCount(); ++i)
        got << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(rows.valueAt(i, 0).toString(), rows.valueAt(i, 1).toString(),
                        rows.valueAt(i, 2).toString(), rows.valueAt(i, 3).toString(),
                        rows.valueAt(i, 4).toString());
    // The last two fields are the symbol flag and the ambiguity: 0 for a text with one meaning, 1
    // for an ambiguous one, and 2 for an ambiguous one that reads as this unit by default, as "pt"
    // does for points.
    const QStringList expected{
        "meters|Length|m|1|0",       "meters|Length|metre|0|0",      "meters|Length|metres|0|0",
        "millimeters|Length|mm|1|0", "millimeters|Length|milli|0|1", "megameters|Length|Mm|1|0",
        "points|Length|pt|1|2",      "liters|Volume|L|1|0",          "liters|Volume|l|1|0",
        "milliliters|Volume|mL|1|0", "milliliters|Volume|ml|1|0",    "milliliters|Volume|MILLI|0|1",
        "pints|Volume|pt|1|1"};
    QCOMPARE(got, expected);
    // The two tables of units and primary conversions keep their fields.
    auto fields = db.query(QStringLiteral("SELECT * FROM Allconversions"));
    QCOMPARE(fields.columnCount(), 13);
    fields = db.query(QStringLiteral("SELECT * FROM Primaryconversion"));
    QCOMPARE(fields.columnCount(), 8);
}

// Each row pairs one or two source files with the place and reason of the expected refusal. The
// line numbers follow from the lengths of the building blocks below, so adding a line to one of
// them shifts the numbers in many rows.
void TestGenerator::refusals_data() {
    QTest::addColumn<QStringList>("first");  // a.units
    QTest::addColumn<QStringList>("second"); // b.units, when not empty
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");

    const QStringList meters{"class: Length", "unit: meters", "singular: meter",
                             "primary: yes",  "source: SI",   "definition: The metre."};
    const auto unit = [](const QString& plural, const QString& singular, const QString& of,
                         const QString& factor) {
        return QStringList{"unit: " + plural, "singular: " + singular,
                           "of: " + of,       "factor: " + factor,
                           "source: S",       "definition: D."};
    };
    const auto primary = [](const QString& plural, const QString& singular) {
        // Five lines, since a primary unit has neither 'of:' nor 'factor:'.
        return QStringList{"unit: " + plural, "singular: " + singular, "primary: yes", "source: S",
                           "definition: D."};
    };
    const QStringList feet = primary("feet", "foot");
    const QStringList convert{"convert: feet", "to: meters", "factor: 0.3048"};
    // A complete class of its own, so that b.units has only the fault that a row adds to it.
    const QStringList area{"class: Area",  "unit: acres", "singular: acre",
                           "primary: yes", "source: S",   "definition: D."};
    const QStringList none;

    // Names, across files and within one (lines count from 1 in each file).
    QTest::newRow("plural repeated in another file, other case")
        << meters << QStringList(area + unit("Meters", "metre", "acres", "2")) << "b.units" << 7
        << "plural name \"Meters\" is already used by \"meters\" (";
    QTest::newRow("plural repeated beyond ASCII")
        << QStringList(meters + unit("Ångströms", "Ångström", "meters", "1e-10"))
        << QStringList(area + unit("ångströms", "angstrom", "acres", "1")) << "b.units" << 7
        << "plural name \"ångströms\" is already used by \"Ångströms\"";
    QTest::newRow("plural repeated with a decomposed letter")
        << QStringList(meters + unit("Ångströms", "Ångström", "meters", "1e-10"))
        << QStringList(area + unit("A\u030Angströms", "angstrom", "acres", "1")) << "b.units" << 7
        << "plural name";
    QTest::newRow("plural repeated in one file")
        << QStringList(meters + unit("METERS", "metre", "meters", "1")) << none << "a.units" << 7
        << "plural name \"METERS\" is already used by \"meters\"";
    QTest::newRow("singular repeated, other case")
        << meters << QStringList(area + unit("metres", "METER", "acres", "2")) << "b.units" << 7
        << "singular name \"METER\" is already used by \"meter\"";
    QTest::newRow("singular repeated beyond ASCII")
        << QStringList(meters + unit("Ångströms", "ångström", "meters", "1e-10"))
        << QStringList(area + unit("angstroms", "ÅNGSTRÖM", "acres", "1")) << "b.units" << 7
        << "singular name \"ÅNGSTRÖM\"";
    // Class names are compared ignoring case and across files, so the second file is refused on
    // its class line.
    QTest::newRow("class repeated")
        << meters << QStringList{"class: LENGTH", "unit: feet", "singular: foot",
                                 "primary: yes",  "source: S",  "definition: D."}
        << "b.units" << 1 << "the class \"LENGTH\" is already used";
    QTest::newRow("comma in a plural")
        << QStringList(meters + unit("feet, survey", "survey foot", "meters", "1200/3937")) << none
        << "a.units" << 7 << "holds a comma";
    QTest::newRow("comma in a singular")
        << QStringList(meters + unit("survey feet", "foot, survey", "meters", "1200/3937")) << none
        << "a.units" << 8 << "holds a comma";
    // The class line is replaced, not added: mid(1) drops the first line of meters.
    QTest::newRow("comma in the class")
        << QStringList(QStringList{"class: Length, linear"} + meters.mid(1)) << none << "a.units"
        << 1 << "holds a comma";

    // Primary units and their pairs.
    QTest::newRow("of: names a unit that is not primary")
        << QStringList(meters + unit("centimeters", "centimeter", "meters", "1/100") +
                       unit("millimeters", "millimeter", "centimeters", "1/10"))
        << none << "a.units" << 15 << "'of: centimeters' names a unit that is not a primary unit";
    QTest::newRow("of: names no unit")
        << QStringList(meters + unit("inches", "inch", "feet", "1/12")) << none << "a.units" << 9
        << "'of: feet' names no unit of this file";
    // "meters" is a primary unit, but of the other class; 'of:' looks only among the units of its
    // own file.
    QTest::newRow("of: names a primary unit of another file")
        << meters << QStringList(area + unit("square meters", "square meter", "meters", "1"))
        << "b.units" << 9 << "'of: meters' names no unit of this file";
    QTest::newRow("missing pair") << QStringList(meters + feet) << none << "a.units" << 7
                                  << "no primary conversion between \"meters\" and \"feet\"";
    QTest::newRow("missing pair of three")
        << QStringList(meters + feet + convert + primary("yards", "yard") +
                       QStringList{"convert: yards", "to: feet", "factor: 3"})
        << none << "a.units" << 15 << "no primary conversion between \"meters\" and \"yards\"";
    // Meters to feet is the same pair as feet to meters, since the reverse is derived. The
    // direction does not matter, nor that both factors agree.
    QTest::newRow("pair repeated")
        << QStringList(meters + feet + convert +
                       QStringList{"convert: meters", "to: feet", "factor: 1250/381"})
        << none << "a.units" << 15 << "is given twice (first on line 12)";
    QTest::newRow("pair with itself")
        << QStringList(meters + QStringList{"convert: meters", "to: meters", "factor: 1"}) << none
        << "a.units" << 7 << "with itself";
    // Inches are a known unit of this class, but only primary units can stand in a conversion.
    QTest::newRow("convert: names a unit that is not primary")
        << QStringList(meters + unit("inches", "inch", "meters", "0.0254") +
                       QStringList{"convert: inches", "to: meters", "factor: 0.0254"})
        << none << "a.units" << 13 << "'convert: inches' names no primary unit";
    QTest::newRow("to: names no unit")
        << QStringList(meters + QStringList{"convert: meters", "to: parsecs", "factor: 1"}) << none
        << "a.units" << 8 << "'to: parsecs' names no primary unit";
    QTest::newRow("unknown kind") << QStringList(meters + feet +
                                                 QStringList{"convert: feet", "to: meters",
                                                             "kind: slope", "factor: 1"})
                                  << none << "a.units" << 14 << "unknown kind \"slope\"";
    QTest::newRow("a reciprocal takes no addition")
        << QStringList(meters + feet +
                       QStringList{"convert: feet", "to: meters", "kind: reciprocal", "factor: 100",
                                   "addition: 1"})
        << none << "a.units" << 16 << "a reciprocal conversion takes no 'addition:'";
    // Without a 'kind:' line the conversion is linear, and a linear one has no use for a scale.
    QTest::newRow("a scale only for the circle kinds")
        << QStringList(meters + feet +
                       QStringList{"convert: feet", "to: meters", "factor: 0.3048", "scale: 2"})
        << none << "a.units" << 15 << "'scale:' is given only for the circle kinds";
    // A key that is absent has no line to point at, so the 'convert:' line that opens the block is
    // named.
    QTest::newRow("convert: without to:")
        << QStringList(meters + QStringList{"convert: meters", "factor: 1"}) << none << "a.units"
        << 7 << "without 'to:'";
    // The unit refers to itself with 'of:', which does not make it primary. The fault belongs to
    // the class as a whole and is reported on its line.
    QTest::newRow("no primary unit")
        << QStringList(QStringList{"class: Length"} + unit("feet", "foot", "feet", "1")) << none
        << "a.units" << 1 << "the class has no primary unit";
    // The added line opens no block, so it still belongs to the unit meters above it.
    QTest::newRow("primary unit with a factor")
        << QStringList(meters + QStringList{"factor: 1"}) << none << "a.units" << 7
        << "a primary unit takes no 'factor:'";
    QTest::newRow("primary: with another word")
        << QStringList(meters + feet.mid(0, 2) + QStringList{"primary: maybe"}) << none << "a.units"
        << 9 << "'primary:' takes \"yes\" or \"no\"";

    // Required keys and values.
    QTest::newRow("missing definition") << QStringList(meters.mid(0, 5)) << none << "a.units" << 2
                                        << "unit \"meters\" has no 'definition:'";
    // An empty value is reported on its own line, 6, while an absent key in the row before is
    // reported on the 'unit:' line, 2.
    QTest::newRow("empty definition") << QStringList(meters.mid(0, 5) + QStringList{"definition:"})
                                      << none << "a.units" << 6 << "'definition:' is empty";
    // The two pieces skip the fifth line of meters, its 'source:'.
    QTest::newRow("missing source") << QStringList(meters.mid(0, 4) + meters.mid(5)) << none
                                    << "a.units" << 2 << "unit \"meters\" has no 'source:'";
    QTest::newRow("missing singular") << QStringList(meters.mid(0, 2) + meters.mid(3)) << none
                                      << "a.units" << 2 << "has no 'singular:'";
    QTest::newRow("missing factor")
        << QStringList(meters + QStringList{"unit: inches", "singular: inch", "of: meters",
                                            "source: S", "definition: D."})
        << none << "a.units" << 7 << "unit \"inches\" has no 'factor:'";
    QTest::newRow("missing of") << QStringList(meters + QStringList{"unit: inches",
                                                                    "singular: inch",
                                                                    "factor: 0.0254", "source: S",
                                                                    "definition: D."})
                                << none << "a.units" << 7 << "has no 'of:'";
    QTest::newRow("gnu-exception without gnu")
        << QStringList(meters + QStringList{"gnu-exception: different basis"}) << none << "a.units"
        << 7 << "'gnu-exception:' without 'gnu:'";

    // Values.
    QTest::newRow("bad expression")
        << QStringList(meters + unit("feet", "foot", "meters", "0.3048 m")) << none << "a.units"
        << 10 << "bad expression in 'factor:' \"0.3048 m\"";
    // The depth limit of the expression reader has to arrive here as an ordinary refusal with file
    // and line, like any other bad factor.
    QTest::newRow("nested too deeply")
        << QStringList(meters + unit("feet", "foot", "meters",
                                     QString(20000, u'(') + u'1' + QString(20000, u')')))
        << none << "a.units" << 10 << "nested more than 200 levels";
    QTest::newRow("division by zero")
        << QStringList(meters + unit("feet", "foot", "meters", "1/(3-3)")) << none << "a.units"
        << 10 << "division by zero";
    // Zero is found after evaluation, not by looking at the text. A zero factor has no reverse, so
    // it cannot define a unit.
    QTest::newRow("zero factor") << QStringList(meters + unit("feet", "foot", "meters", "0*0.3048"))
                                 << none << "a.units" << 10 << "the factor is zero";
    // The forward factor is fine here; a reverse that is given explicitly has to pass the same
    // test.
    QTest::newRow("zero reverse factor")
        << QStringList(meters + unit("feet", "foot", "meters", "0.3048") +
                       QStringList{"reverse-factor: 0"})
        << none << "a.units" << 13 << "the reverse factor is zero";
    QTest::newRow("bad addition") << QStringList(meters + unit("feet", "foot", "meters", "0.3048") +
                                                 QStringList{"addition: 1+"})
                                  << none << "a.units" << 13 << "bad expression in 'addition:'";
    QTest::newRow("factor beyond a double")
        << QStringList(meters + unit("feet", "foot", "meters", "10^400")) << none << "a.units" << 10
        << "outside the range of a double";
    // 1.7e308 itself fits into a double, but its reverse, about 5.9e-309, is below the smallest
    // normal double, about 2.2e-308. Both directions have to be storable.
    QTest::newRow("reverse beyond a double")
        << QStringList(meters + unit("feet", "foot", "meters", "1.7e308")) << none << "a.units"
        << 10 << "the reverse of the factor lies outside the range of a double";
    QTest::newRow("bad conversion factor")
        << QStringList(meters + feet + QStringList{"convert: feet", "to: meters", "factor: 1/0"})
        << none << "a.units" << 14 << "division by zero";

    // Layout.
    QTest::newRow("no class line")
        << QStringList(meters.mid(1)) << none << "a.units" << 1 << "no 'class:' line";
    QTest::newRow("class after a block")
        << QStringList(meters.mid(1) + meters.mid(0, 1)) << none << "a.units" << 6
        << "'class:' must come before the first block";
    QTest::newRow("second class line")
        << QStringList(meters + QStringList{"class: Area"}) << none << "a.units" << 7
        << "a second 'class:' line (the first is on line 1)";
    // A line that starts with a blank continues the value above it, and here there is none.
    QTest::newRow("continuation without a key") << QStringList(QStringList{"  stray text"} + meters)
                                                << none << "a.units" << 1 << "continuation line";
    QTest::newRow("key outside a block")
        << QStringList(meters.mid(0, 1) + QStringList{"singular: meter"} + meters.mid(1)) << none
        << "a.units" << 2 << "outside a block";
    QTest::newRow("unknown key") << QStringList(meters + QStringList{"symbols: m"}) << none
                                 << "a.units" << 7 << "unknown key 'symbols:'";
    // The key itself is known, but it belongs to the 'convert:' blocks. The message therefore
    // differs from the one for an unknown key.
    QTest::newRow("key of the other block")
        << QStringList(meters + QStringList{"to: feet"}) << none << "a.units" << 7
        << "'to:' does not belong in a 'unit:' block";
    // Keys are lower case. "Gnu" is not taken for a key at all, so the complaint is about the form
    // of the line.
    QTest::newRow("upper-case key") << QStringList(meters + QStringList{"Gnu: m"}) << none
                                    << "a.units" << 7 << "expected a line \"key: value\"";
    QTest::newRow("key given twice")
        << QStringList(meters + QStringList{"source: again"}) << none << "a.units" << 7
        << "'source:' is given twice in this block (first on line 5)";
    QTest::newRow("empty unit name")
        << QStringList(meters + QStringList{"unit:"}) << none << "a.units" << 7 << "no plural name";
    QTest::newRow("no unit at all")
        << QStringList{"class: Length"} << none << "a.units" << 1 << "defines no unit";

    // Symbols and aliases, inserted after a block's third line: with one key, meters takes
    // lines 2-7 of a.units and feet 8-13; a unit added to acres in b.units starts on line 7.
    const auto with = [](QStringList block, const QStringList& keys) {
        return block.mid(0, 3) + keys + block.mid(3);
    };
    QTest::newRow("empty symbol between commas")
        << QStringList(with(meters, {"symbol: m, , mtr"})) << none << "a.units" << 4
        << "'symbol:' holds an empty entry";
    QTest::newRow("empty alias") << QStringList(with(meters, {"alias:"})) << none << "a.units" << 4
                                 << "'alias:' holds an empty entry";
    // Marking one of the two as ambiguous does not help, as that mark is meant for a text shared
    // by different units. The second entry is reported.
    QTest::newRow("symbol given twice, once ambiguous")
        << QStringList(with(meters, {"symbol: m", "ambiguous-symbol: m"})) << none << "a.units" << 5
        << "the symbol \"m\" is given twice for this unit (first on line 4)";
    // Aliases of one unit are compared ignoring case, while symbols that differ in case are
    // distinct, as "mL" and "ml" in aliasRows show.
    QTest::newRow("alias given twice in another case")
        << QStringList(with(meters, {"alias: metre, METRE"})) << none << "a.units" << 4
        << "the alias \"METRE\" is given twice";
    QTest::newRow("alias repeats the unit's own singular")
        << QStringList(with(meters, {"alias: Meter"})) << none << "a.units" << 4
        << "the alias \"Meter\" repeats the unit's own name";
    QTest::newRow("alias is another unit's plural")
        << QStringList(with(meters, {"alias: metres, FEET"}) + feet + convert) << none << "a.units"
        << 4 << "the alias \"FEET\" of \"meters\" is the name of the unit \"feet\"";
    // The ambiguous mark allows two units to share an alias, but it does not let an alias take the
    // name of a unit.
    QTest::newRow("ambiguous alias is another unit's singular all the same")
        << QStringList(with(meters, {"ambiguous-alias: foot"}) + feet + convert) << none
        << "a.units" << 4 << "the alias \"foot\" of \"meters\" is the name of the unit \"feet\"";
    // Names are compared ignoring case and across files, so "Acre" meets the singular "acre" of
    // the other class.
    QTest::newRow("symbol is another file's unit name")
        << QStringList(with(meters, {"symbol: Acre"})) << area << "a.units" << 4
        << "the symbol \"Acre\" of \"meters\" is the name of the unit \"acres\"";
    QTest::newRow("symbol claimed by two units in two files")
        << QStringList(with(meters, {"symbol: m"}))
        << QStringList(area +
                       with(unit("milliacres", "milliacre", "acres", "1/1000"), {"symbol: m"}))
        << "b.units" << 10 << "the symbol \"m\" of \"milliacres\" is also claimed by \"meters\"";
    // The claimant without the mark is the one refused, although the other one did mark the text.
    QTest::newRow("symbol marked ambiguous by one claimant only")
        << QStringList(with(meters, {"ambiguous-symbol: m"}))
        << QStringList(area +
                       with(unit("milliacres", "milliacre", "acres", "1/1000"), {"symbol: m"}))
        << "b.units" << 10 << "must be marked 'ambiguous-symbol:' by both";
    // Default readings: of the unit's own ambiguous texts, with a reason, one per text.
    QTest::newRow("default reading of a text that is not ambiguous")
        << QStringList(with(meters, {"symbol: m", "default-for: m", "default-reason: R."})) << none
        << "a.units" << 5 << "the default reading \"m\" is none of the unit's";
    QTest::newRow("default reading without a reason")
        << QStringList(with(meters, {"ambiguous-symbol: m", "default-for: m"})) << none << "a.units"
        << 5 << "'default-for:' needs a 'default-reason:'";
    QTest::newRow("reason without a default reading")
        << QStringList(with(meters, {"default-reason: R."})) << none << "a.units" << 4
        << "'default-reason:' without 'default-for:'";
    QTest::newRow("two default readings of one text")
        << QStringList(
               with(meters, {"ambiguous-symbol: m", "default-for: m", "default-reason: R."}))
        << QStringList(area + with(unit("milliacres", "milliacre", "acres", "1/1000"),
                                   {"ambiguous-symbol: m", "default-for: m", "default-reason: R."}))
        << "b.units" << 10 << "a text has one default reading at most";
    QTest::newRow("micro sign and mu are one symbol")
        << QStringList(with(meters, {"symbol: \u00B5m"}) + with(feet, {"symbol: \u03BCm"}) +
                       convert)
        << none << "a.units" << 11 << "is also claimed by \"meters\"";
    // A symbol and an alias are compared ignoring case, since one of the two is an alias; only
    // between two symbols does the case tell them apart.
    QTest::newRow("alias against another unit's symbol, ignoring case")
        << QStringList(with(meters, {"symbol: MTR"}) + with(feet, {"alias: mtr"}) + convert) << none
        << "a.units" << 11 << "the alias \"mtr\" of \"feet\" is also claimed";
    QTest::newRow("aliases compare ignoring case beyond ASCII")
        << QStringList(with(meters, {"alias: Ärm"}) + with(feet, {"alias: ärm"}) + convert) << none
        << "a.units" << 11 << "is also claimed by \"meters\"";

    // Look-up keys: class + input + output must tell the pairs apart.
    QTest::newRow("two pairs with one key")
        << QStringList(QStringList{"class: Length"} + primary("m", "m-unit") +
                       primary("mm", "mm-unit") +
                       QStringList{"convert: m", "to: mm", "factor: 1000"})
        << none << "a.units" << 12 << "the primary conversion key \"Lengthmmm\"";
}

void TestGenerator::refusals() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, reason);
    Sources src;
    src.write(QStringLiteral("a.units"), first);
    // Without a second list no b.units is written at all; an empty file would bring a refusal of
    // its own.
    if (!second.isEmpty())
        src.write(QStringLiteral("b.units"), second);
    try {
        // Reading should throw; the next line is reached only when the faulty sources are
        // accepted.
        src.read();
        QFAIL("the sources were accepted");
    } catch (const SourceError& e) {
        // The start of the message is compared in full, folder, file and line, so the right reason
        // at the wrong place does not count.
        const QString expected =
            QStringLiteral("%1:%2: ").arg(QDir(src.path()).filePath(file)).arg(line);
        bool found = false;
        // One fault may bring further refusals with it, so it is enough that the expected one is
        // among them.
        for (const QString& text : e.lines())
            found = found || (text.startsWith(expected) && text.contains(reason));
        QVERIFY2(found, qPrintable(QStringLiteral("expected \"%1...%2\" among:\n%3")
                                       .arg(expected, reason, e.lines().join(QLatin1Char('\n')))));
    }
}

void TestGenerator::reportsEveryRefusal() {
    // One run names every refusal of every file, so a data author sees them all at once.
    Sources src;
    // The only fault is the absent definition, reported on the unit's line, 2. That plural and
    // singular are both "x" is allowed.
    src.write(QStringLiteral("a.units"),
              QStringList{"class: A", "unit: x", "singular: x", "primary: yes", "source: S"});
    src.write(QStringLiteral("b.units"),
              QStringList{"class: B", "unit: y", "singular: y,z", "primary: yes", "source: S",
                          "definition: D."});
    src.write(QStringLiteral("c.units"), kTemperature);
    try {
        src.read();
        QFAIL("the sources were accepted");
    } catch (const SourceError& e) {
        // Exactly two: the reading goes on after the refusal in a.units, and the valid c.units
        // adds nothing. They come in the order of the file names.
        QCOMPARE(e.diagnostics().size(), 2);
        QCOMPARE(QFileInfo(e.diagnostics()[0].file).fileName(), QStringLiteral("a.units"));
        QCOMPARE(e.diagnostics()[0].line, 2);
        QCOMPARE(QFileInfo(e.diagnostics()[1].file).fileName(), QStringLiteral("b.units"));
        QCOMPARE(e.diagnostics()[1].line, 3);
    }
}

void TestGenerator::commandLine() {
    Sources src;
    src.write(QStringLiteral("length.units"), kLength);
    QTemporaryDir out;
    QFile ini(out.filePath(QStringLiteral("quantix.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Database]\nPassword=from-the-ini\n");
    // Closing writes the buffered text to disk, so that the generator, a separate process, finds
    // it.
    ini.close();
    const QString db = out.filePath(QStringLiteral("conversions.mdb"));

    QProcess good;
    // The arguments are the source folder, the settings file with the password, and the database
    // to write.
    good.start(QStringLiteral(QX_MKDB), {src.path(), ini.fileName(), db});
    QVERIFY(good.waitForFinished());
    QCOMPARE(good.exitCode(), 0);
    // Opening with the password from the settings file shows that the command used it, and the row
    // count shows that all units arrived.
    QCOMPARE(qx::db::Connection::open(db, QStringLiteral("from-the-ini"))
                 .query(QStringLiteral("SELECT * FROM Allconversions"))
                 .rowCount(),
             int(kLength.filter(QStringLiteral("unit: ")).size()));

    // A refused source: exit status 1, every refusal as file:line, the old database kept.
    src.write(QStringLiteral("temperature.units"),
              QStringList(kTemperature.mid(0, 6) + QStringList{"factor: 2"} + kTemperature.mid(6)));
    QProcess bad;
    bad.start(QStringLiteral(QX_MKDB), {src.path(), ini.fileName(), db});
    QVERIFY(bad.waitForFinished());
    QCOMPARE(bad.exitCode(), 1);
    const QString err = QString::fromUtf8(bad.readAllStandardError());
    QVERIFY2(err.contains(QDir(src.path()).filePath(QStringLiteral("temperature.units")) +
                          QStringLiteral(":7: a primary unit takes no 'factor:'")),
             qPrintable(err));
    // A failed run leaves no partial file beside the database.
    QVERIFY(!QFile::exists(db + QStringLiteral(".part")));
    // The count is still that of the length units alone, so the earlier database has neither been
    // replaced nor extended.
    QCOMPARE(qx::db::Connection::open(db, QStringLiteral("from-the-ini"))
                 .query(QStringLiteral("SELECT * FROM Allconversions"))
                 .rowCount(),
             int(kLength.filter(QStringLiteral("unit: ")).size()));
}

namespace {

struct Generated {
    // Stays -1 when the process does not end normally, which no check for 0 can mistake for
    // success.
    int code = -1;
    QString out;
    // Two kinds of fingerprint: printedContents is the digest taken from the command's output and
    // contents the one computed from the finished file, both of the rows; checksum covers the raw
    // bytes of the file.
    QByteArray printedContents, contents, checksum;
};

// One run of the generator, in a process of its own as a build runs it.
Generated generate(const QString& units, const QString& ini, const QString& db,
                   const QString& password) {
    Generated g;
    QProcess p;
    // Error output is merged into the normal output, so out holds the refusals too and can be
    // shown when a run fails.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(QX_MKDB), {units, ini, db});
    // The limit is two minutes, in place of the 30 seconds waitForFinished() allows by default. A
    // timeout or a crash returns g with its code still -1.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return g;
    g.code = p.exitCode();
    g.out = QString::fromUtf8(p.readAllStandardOutput());
    // The text searched for is 11 characters long, hence the offset below. All that follows it is
    // taken as the digest, so the digest has to be the last thing printed.
    const qsizetype at = g.out.indexOf(QStringLiteral(", contents "));
    if (at >= 0)
        g.printedContents = g.out.mid(at + 11).trimmed().toLatin1();
    // The password opens the finished file for reading. The generator does not receive it from
    // here but reads its own from the settings file, so the two have to agree.
    g.contents = qx::db::contentsDigest(db, password);
    QFile f(db);
    if (f.open(QIODevice::ReadOnly))
        g.checksum = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    return g;
}

} // namespace

// Two builds from the same sources: files that differ byte for byte (each has a salt of
// its own) but hold the same rows, so the same contents digest, which the generator prints.
// Any change of a row changes it.
void TestGenerator::sameSourcesSameContents() {
    const QString units = QStringLiteral(QUANTIX_SOURCE_DIR "/data/units");
    const QString ini = QStringLiteral(QUANTIX_SOURCE_DIR "/data/quantix.ini");
    const QString password = QStringLiteral("wren");
    QTemporaryDir out;
    const Generated first =
        generate(units, ini, out.filePath(QStringLiteral("first.mdb")), password);
    const Generated second =
        generate(units, ini, out.filePath(QStringLiteral("second.mdb")), password);
    // Checked first, since failed runs would make the comparisons below meaningless; the output of
    // both is printed.
    QVERIFY2(first.code == 0 && second.code == 0, qPrintable(first.out + second.out));
    // The raw bytes must differ even though the rows are equal, which is why a plain file checksum
    // cannot serve to compare two builds.
    QVERIFY(first.checksum != second.checksum);
    // The length is checked before the equality, because two empty digests would be equal as well.
    QCOMPARE(first.contents.size(), 64);
    QCOMPARE(first.contents, second.contents);
    // The digest printed by the command has to match the one computed here from the file, so the
    // printed one can be relied on to compare builds.
    QCOMPARE(first.printedContents, first.contents);
    QCOMPARE(second.printedContents, second.contents);

    // A factor, its exact value alone, a name, a definition changed in a small source: each
    // gives another digest.
    Sources src;
    QFile iniFile(out.filePath(QStringLiteral("quantix.ini")));
    QVERIFY(iniFile.open(QIODevice::WriteOnly));
    iniFile.write("[Database]\nPassword=wren\n");
    iniFile.close();
    const auto changed = [](const QString& from, const QString& to) {
        QStringList lines = kLength;
        const qsizetype at = lines.indexOf(from);
        // A line that is not found leaves the list as it was; the loop below notices that and
        // fails, so a reworded kLength cannot quietly turn a variant into a copy.
        if (at >= 0)
            lines[at] = to;
        return lines;
    };
    // The unchanged list comes first and is the reference; each of the others differs from it in
    // one line.
    const QList<QStringList> variants{
        kLength,
        changed(QStringLiteral("factor: 1200/3937"), QStringLiteral("factor: 1200/3938")),
        // The same doubles, another exact value: only a row of Exactvalues differs.
        changed(QStringLiteral("factor: 1200/3937"), QStringLiteral("factor: 1200/3937+10^-40")),
        changed(QStringLiteral("unit: international feet"), QStringLiteral("unit: intl feet")),
        changed(QStringLiteral("definition: The survey foot."),
                QStringLiteral("definition: The US survey foot.")),
    };
    QList<QByteArray> digests;
    for (const QStringList& lines : variants) {
        // Only the first round, when no digest has been collected yet, may use the unchanged list.
        QVERIFY(digests.isEmpty() || lines != kLength);
        // The same file name is used each time, so the folder holds only the current variant, and
        // small.mdb is likewise written anew in each round.
        src.write(QStringLiteral("length.units"), lines);
        const Generated g = generate(src.path(), iniFile.fileName(),
                                     out.filePath(QStringLiteral("small.mdb")), password);
        QVERIFY2(g.code == 0, qPrintable(g.out));
        // The digest is compared with all earlier ones, not just with the first, so two different
        // changes may not share one either.
        QVERIFY2(!digests.contains(g.contents), qPrintable(lines.join(QLatin1Char('|'))));
        digests << g.contents;
    }
}

QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
