// Exact values: multiples of pi folded as they are built, decimal text (whole expansions and
// correctly rounded digits, checked against MPFR computed here on its own), and the exact
// chain of every kind of conversion.

#include "exact/answer.h"
#include "exact/convert.h"
#include "exact/decimal.h"
#include "exact/real.h"

#include <QTest>
#include <mpfr.h>

using qx::engine::ConversionKind;
using qx::engine::Failure;
using namespace qx::exact;

namespace {

Real value(const char* expression) {
    QString error;
    const auto v = Real::parse(QString::fromLatin1(expression), &error);
    if (!v)
        qFatal("%s: %s", expression, qPrintable(error));
    return *v;
}

// n significant digits of the expression, computed directly with MPFR at a generous
// precision and rounded to nearest by mpfr_get_str: no interval, no code of the library.
QString mpfrDigits(const char* expression, int n) {
    const mpfr_prec_t p = mpfr_prec_t(n) * 4 + 256;
    mpfr_t pi, x, y;
    mpfr_inits2(p, pi, x, y, nullptr);
    mpfr_const_pi(pi, MPFR_RNDN);
    const QString e = QString::fromLatin1(expression);
    if (e == QLatin1String("2*pi")) {
        mpfr_mul_ui(x, pi, 2, MPFR_RNDN);
    } else if (e == QLatin1String("180/pi")) {
        mpfr_ui_div(x, 180, pi, MPFR_RNDN);
    } else if (e == QLatin1String("sqrt(2/pi)")) {
        mpfr_ui_div(x, 2, pi, MPFR_RNDN);
        mpfr_sqrt(x, x, MPFR_RNDN);
    } else if (e == QLatin1String("-1/(3*pi^2)")) {
        mpfr_sqr(x, pi, MPFR_RNDN);
        mpfr_mul_ui(x, x, 3, MPFR_RNDN);
        mpfr_si_div(x, -1, x, MPFR_RNDN);
    } else { // 648000/pi*149597870700*10^9: a gigaparsec in meters
        mpfr_ui_div(x, 648000, pi, MPFR_RNDN);
        mpfr_set_str(y, "149597870700e9", 10, MPFR_RNDN);
        mpfr_mul(x, x, y, MPFR_RNDN);
    }
    mpfr_exp_t exponent = 0;
    char* s = mpfr_get_str(nullptr, &exponent, 10, size_t(n), x, MPFR_RNDN);
    QString digits = QString::fromLatin1(s);
    mpfr_free_str(s);
    mpfr_clears(pi, x, y, nullptr);
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    return digitsText(Digits{negative, digits, long(exponent) - 1});
}

} // namespace

class TestExact : public QObject {
    Q_OBJECT
private slots:
    void folding_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("rational");
        QTest::addColumn<QString>("text");
        QTest::newRow("pi cancels") << "180/pi*(pi/180)" << true << "1";
        QTest::newRow("turn in radians") << "360*(pi/180)" << false << "2*pi";
        QTest::newRow("root of a square") << "sqrt(pi^2*9/4)" << false << "3*pi/2";
        QTest::newRow("root kept") << "sqrt(2)" << false << "sqrt(2)";
        QTest::newRow("sum of unlike powers") << "pi+1" << false << "(pi+1)";
    }
    void folding() {
        QFETCH(QString, expression);
        QFETCH(bool, rational);
        QFETCH(QString, text);
        const Real v = *Real::parse(expression);
        QCOMPARE(v.isRational(), rational);
        QCOMPARE(v.toString(), text);
        // What toString writes reads back as the same value.
        QCOMPARE(Real::parse(v.toString())->toString(), text);
    }

    void tangents() {
        // tan(q pi) is rational at q = 0, 1/4, 3/4 and has a pole at 1/2; atan(+-1) = +-pi/4.
        QCOMPARE(Real::tan(value("pi/4"))->toString(), QStringLiteral("1"));
        QCOMPARE(Real::tan(value("-pi/4"))->toString(), QStringLiteral("-1"));
        QCOMPARE(Real::tan(value("9*pi/4"))->toString(), QStringLiteral("1"));
        QCOMPARE(Real::tan(value("3*pi"))->toString(), QStringLiteral("0"));
        QVERIFY(!Real::tan(value("pi/2")));
        QVERIFY(!Real::tan(value("-5*pi/2")));
        QVERIFY(!Real::tan(value("pi/3"))->isRational());
        QCOMPARE(Real::atan(Real(-1)).toString(), QStringLiteral("-pi/4"));
    }

    void nearestDouble() {
        QCOMPARE(*value("pi").toDouble(), 3.141592653589793);
        QCOMPARE(*value("180/pi").toDouble(), 57.29577951308232);
        QCOMPARE(*value("sqrt(2)").toDouble(), 1.4142135623730951);
        QVERIFY(!value("10^400*pi").toDouble());
    }

    void roundRational_data() {
        QTest::addColumn<QString>("q");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("third") << "1/3" << 5 << "0.33333";
        QTest::newRow("two thirds") << "2/3" << 3 << "0.667";
        QTest::newRow("tie to even, down") << "1.25" << 2 << "1.2";
        QTest::newRow("tie to even, up") << "1.35" << 2 << "1.4";
        QTest::newRow("negative tie") << "-0.125" << 2 << "-0.12";
        QTest::newRow("just above a tie") << "1.2500001" << 2 << "1.3";
        QTest::newRow("carry into a new digit") << "9.995" << 3 << "10.0";
        QTest::newRow("trailing zeros kept") << "2" << 4 << "2.000";
        QTest::newRow("whole number") << "123456" << 3 << "123000";
        QTest::newRow("small") << "0.00001234" << 2 << "0.000012";
        QTest::newRow("smaller") << "1e-6" << 1 << "1E-06";
        QTest::newRow("large") << "10^25" << 2 << "1.0E+25";
        QTest::newRow("zero") << "0" << 3 << "0";
    }
    void roundRational() {
        QFETCH(QString, q);
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(digitsText(qx::exact::roundRational(Real::parse(q)->rational(), n)), text);
    }

    void expansions_data() {
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("text");
        QTest::newRow("mile in km") << "1.609344"
                                    << "1.609344";
        QTest::newRow("quarter") << "-1/4"
                                 << "-0.25";
        QTest::newRow("whole") << "7000"
                               << "7000";
        QTest::newRow("third") << "1/3"
                               << "0.(3)";
        QTest::newRow("sixth") << "1/6"
                               << "0.1(6)";
        QTest::newRow("seventh") << "22/7"
                                 << "3.(142857)";
        QTest::newRow("mpg in L/100 km") << "112903/480"
                                         << "235.21458(3)";
    }
    void expansions() {
        QFETCH(QString, q);
        QFETCH(QString, text);
        QCOMPARE(*expansion(Real::parse(q)->rational()), text);
    }

    void longExpansions() {
        // The survey foot repeats with a period of 210 digits (3937 = 31 * 127).
        const auto foot = expansion(value("1200/3937").rational());
        QVERIFY(foot);
        QVERIFY(foot->startsWith(QStringLiteral("0.(304800609601219202438404876809753")));
        QCOMPARE(foot->size(), qsizetype(2 + 1 + 210 + 1));
        QVERIFY(!expansion(value("2^-2001").rational()));        // too many digits before
        QVERIFY(!expansion(value("1/1000003").rational(), 100)); // a repeat too long
        QCOMPARE(exactAnswer(value("1/1000003")).text, QStringLiteral("1/1000003"));
    }

    void significant_data() {
        QTest::addColumn<QString>("q");
        QTest::addColumn<int>("digits"); // -1: the expansion does not end
        QTest::newRow("mile") << "1.609344" << 7;
        QTest::newRow("grains") << "7000" << 1;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("small") << "-0.00125" << 3;
        QTest::newRow("sixteen digits") << "1.000000000000001" << 16;
        QTest::newRow("third") << "1/3" << -1;
    }
    void significant() {
        QFETCH(QString, q);
        QFETCH(int, digits);
        QCOMPARE(significantDigits(Real::parse(q)->rational()).value_or(-1), digits);
    }

    // Every digit agrees with MPFR's own rounding at a far higher precision.
    void digitsAgreeWithMpfr_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("n");
        for (const char* e :
             {"2*pi", "180/pi", "sqrt(2/pi)", "-1/(3*pi^2)", "648000/pi*149597870700*10^9"})
            for (const int n : {1, 2, 15, 17, 30, 100, 1000})
                QTest::addRow("%s to %d", e, n) << QString::fromLatin1(e) << n;
    }
    void digitsAgreeWithMpfr() {
        QFETCH(QString, expression);
        QFETCH(int, n);
        QCOMPARE(roundedText(*Real::parse(expression), n),
                 mpfrDigits(expression.toLatin1().constData(), n));
    }

    void answers_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("text");
        QTest::newRow("terminating") << "1.609344" << true << "1.609344";
        QTest::newRow("repeating") << "1/3" << true << "1/3 = 0.(3)";
        QTest::newRow("irrational") << "2*pi" << false << "6.28318530717958647692528676656";
    }
    void answers() {
        QFETCH(QString, expression);
        QFETCH(bool, exact);
        QFETCH(QString, text);
        const Answer a = exactAnswer(*Real::parse(expression));
        QCOMPARE(a.exact, exact);
        QCOMPARE(a.text, text);
        QCOMPARE(a.mark(), exact ? QStringLiteral("exactly") : QStringLiteral("\u2248"));
    }

    void shortForms_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("text"); // empty: none
        QTest::newRow("tenth of a foot in inches") << "0.1*12"
                                                   << "1.2";
        QTest::newRow("fifteen digits") << "1.23456789012345"
                                        << "1.23456789012345";
        QTest::newRow("sixteen digits") << "1.234567890123456"
                                        << "";
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("large") << "1.5*10^300"
                               << "1.5E+300";
        QTest::newRow("repeating") << "1/3"
                                   << "";
        QTest::newRow("irrational") << "pi"
                                    << "";
    }
    void shortForms() {
        QFETCH(QString, expression);
        QFETCH(QString, text);
        QCOMPARE(shortForm(*Real::parse(expression)).value_or(QString()), text);
    }

    // The chain of each kind, with true pi: slope and angle meet exactly at 45 degrees, a
    // circle's area and diameter give each other back.
    void kinds_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("result"); // toString of the exact result
        QTest::newRow("45 degrees as a slope") << int(ConversionKind::Tangent) << "45"
                                               << "1"
                                               << "1"
                                               << "100";
        QTest::newRow("a radian as a slope") << int(ConversionKind::Tangent) << "1"
                                             << "180/pi"
                                             << "1"
                                             << "(tan(1))*(100)";
        QTest::newRow("100 % as an angle") << int(ConversionKind::Arctangent) << "100"
                                           << "1"
                                           << "1"
                                           << "45";
        QTest::newRow("area of a 2 m circle") << int(ConversionKind::CircleArea) << "2"
                                              << "1"
                                              << "1"
                                              << "pi";
        QTest::newRow("diameter of a circle of pi m2")
            << int(ConversionKind::CircleDiameter) << "pi"
            << "1"
            << "1"
            << "2";
        // 1 mpg (US) in km/L, then L/100 km = 100 / (km/L).
        QTest::newRow("mpg in L/100 km") << int(ConversionKind::Reciprocal) << "1"
                                         << "1.609344/3.785411784"
                                         << "100"
                                         << "112903/480";
    }
    void kinds() {
        QFETCH(int, kind);
        QFETCH(QString, x);
        QFETCH(QString, k);
        QFETCH(QString, factor);
        QFETCH(QString, result);
        ExactFactors in{*Real::parse(k), 0, 1, 0};
        ExactPrimary p{ConversionKind(kind), *Real::parse(factor), 0, 1, 1};
        const ExactResult r = convert(*Real::parse(x), in, {}, p);
        QVERIFY(r.ok());
        QCOMPARE(r.value.toString(), result);
    }

    void mpgToThirtyDigits() {
        ExactFactors mpg{value("1.609344/3.785411784"), 0, 1, 0};
        const ExactResult r =
            convert(Real(1), mpg, {}, {ConversionKind::Reciprocal, Real(100), 0, 1, 1});
        QCOMPARE(roundedText(r.value, 30), QStringLiteral("235.214583333333333333333333333"));
        QCOMPARE(exactAnswer(r.value).text, QStringLiteral("112903/480 = 235.21458(3)"));
    }

    void failures_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("failure");
        QTest::newRow("tangent of 90 degrees")
            << int(ConversionKind::Tangent) << "90" << int(Failure::Overflow);
        QTest::newRow("diameter of a negative area")
            << int(ConversionKind::CircleDiameter) << "-1" << int(Failure::NegativeRoot);
        QTest::newRow("reciprocal of zero")
            << int(ConversionKind::Reciprocal) << "0" << int(Failure::NoReciprocal);
    }
    void failures() {
        QFETCH(int, kind);
        QFETCH(QString, x);
        QFETCH(int, failure);
        const ExactResult r =
            convert(*Real::parse(x), {}, {}, {ConversionKind(kind), Real(1), 0, 1, 1});
        QCOMPARE(int(r.failure), failure);
    }

    void offsets() {
        // 32 degrees Fahrenheit are exactly 0 degrees Celsius: (32 * 5/9 - 160/9) = 0.
        const ExactResult r = convert(
            Real(32), {}, {}, {ConversionKind::Linear, value("5/9"), value("-160/9"), 1, 1});
        QVERIFY(r.value.isZero());
    }

    void storedValues() {
        QCOMPARE(storedValue(QString(), 0.5)->toString(), QStringLiteral("1/2"));
        QCOMPARE(storedValue(QStringLiteral("1250/381"), 3.2808398950131235)->toString(),
                 QStringLiteral("1250/381"));
        QVERIFY(!storedValue(std::nullopt, 0.1));
        QVERIFY(!storedValue(QStringLiteral("1/0"), 1));
    }
};

QTEST_GUILESS_MAIN(TestExact)
#include "tst_exact.moc"
