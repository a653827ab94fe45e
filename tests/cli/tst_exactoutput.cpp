// --convert's exact results on a copy of the generated database: --exact, --digits N (checked
// against MPFR computed here on its own), and the ordinary output without the double's noise.

#include "cli/commandline.h"
#include "database/connection.h"
#include "database/settings.h"
#include "support/clirun.h"
#include "support/fixturedb.h"
#include "support/programfolder.h"

#include <QTextStream>
#include <QtTest>
#include <mpfr.h>

class tst_exactoutput : public QObject {
    Q_OBJECT
    QTemporaryDir shipped_;

    using Run = qx::test::CliRun;
    Run run(const QStringList& args, const QString& input = {}) {
        return qx::test::runCli(shipped_.path(), args, input);
    }
    static void row(const char* name, const QStringList& args, const char* expected) {
        QTest::newRow(name) << (QStringList{QStringLiteral("--convert")} + args)
                            << QString::fromUtf8(expected);
    }

    // n significant digits of `which` (2 pi; tan(pi/180) * 100; 1200/3937), computed with MPFR
    // at a far higher precision and rounded by mpfr_get_str, in --digits' notation.
    static QString mpfrDigits(int which, int n) {
        mpfr_t x;
        mpfr_init2(x, mpfr_prec_t(n) * 4 + 256);
        if (which == 0) {
            mpfr_const_pi(x, MPFR_RNDN);
            mpfr_mul_ui(x, x, 2, MPFR_RNDN);
        } else if (which == 1) {
            mpfr_const_pi(x, MPFR_RNDN);
            mpfr_div_ui(x, x, 180, MPFR_RNDN);
            mpfr_tan(x, x, MPFR_RNDN);
            mpfr_mul_ui(x, x, 100, MPFR_RNDN);
        } else {
            mpfr_set_ui(x, 1200, MPFR_RNDN);
            mpfr_div_ui(x, x, 3937, MPFR_RNDN);
        }
        mpfr_exp_t e = 0;
        char* s = mpfr_get_str(nullptr, &e, 10, size_t(n), x, MPFR_RNDN);
        QString digits = QString::fromLatin1(s);
        mpfr_free_str(s);
        mpfr_clear(x);
        // d1.d2... * 10^(e-1), written positionally: all three lie between 0.01 and 10.
        if (e <= 0)
            return QStringLiteral("0.") + QString(-e, u'0') + digits;
        return n > e ? digits.left(e) + u'.' + digits.mid(e) : digits;
    }

private slots:
    void initTestCase() { QVERIFY(qx::test::copyShippedDatabase(shipped_)); }

    void exact_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        row("terminating", {"1", "mi", "km", "--exact"}, "exactly 1.609344\n");
        row("given before the value", {"--exact", "1", "lb", "grains"}, "exactly 7000\n");
        row("offset to zero", {"32", "°F", "°C", "--exact"}, "exactly 0\n");
        row("mixed number in", {"1 3/4", "ft", "in", "--exact"}, "exactly 21\n");
        row("fraction in, repeating out", {"1/3", "in", "ft", "--exact"},
            "exactly 1/36 = 0.02(7)\n");
        row("decimal without a leading digit", {".1", "ft", "in", "--exact"}, "exactly 1.2\n");
        row("slope of 45 degrees", {"45", "circ. degrees", "% (slope)", "--exact"},
            "exactly 100\n");
        row("angle of a 100 % slope", {"100", "% (slope)", "circ. degrees", "--exact"},
            "exactly 45\n");
        row("reciprocal", {"1", "miles per gallon (US)", "L/100 km", "--exact"},
            "exactly 112903/480 = 235.21458(3)\n");
        row("pi", {"1", "revolutions", "radians", "--exact"},
            "\u2248 6.28318530717958647692528676656\n");
        row("circle", {"1", "feet diameter", "sq ft (circular)", "--exact"},
            "\u2248 0.785398163397448309615660845820\n");
        row("pi cancels", {"1", "inches diameter", "circular mils", "--exact"},
            "exactly 1000000\n");
    }
    void exact() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        const Run r = run(args);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, expected);
        QCOMPARE(r.code, 0);
    }

    void batch() {
        const Run r =
            run({QStringLiteral("--convert"), QStringLiteral("-"), QStringLiteral("--exact")},
                QStringLiteral("1 ft m\n1 zorkmid m\n1 rad \u00b0\n"));
        QCOMPARE(r.out,
                 QStringLiteral("exactly 0.3048\n\n\u2248 57.2957795130823208767981548141\n"));
        QVERIFY(r.err.contains(QLatin1String("line 2")));
    }

    void digitsAgreeWithMpfr_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("n");
        for (const int n : {1, 2, 7, 15, 16, 17, 50, 333, 1000}) {
            QTest::addRow("2 pi to %d", n) << 0 << n;
            QTest::addRow("slope of 1 degree to %d", n) << 1 << n;
            QTest::addRow("survey foot to %d", n) << 2 << n;
        }
    }
    void digitsAgreeWithMpfr() {
        QFETCH(int, which);
        QFETCH(int, n);
        const QStringList pairs[] = {{"1", "revolutions", "radians"},
                                     {"1", "circ. degrees", "% (slope)"},
                                     {"1", "feet (US survey)", "meters"}};
        const Run r = run(QStringList{QStringLiteral("--convert")} + pairs[which] +
                          QStringList{QStringLiteral("--digits"), QString::number(n)});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, mpfrDigits(which, n) + u'\n');
    }

    void digitsRounding_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        row("trailing zeros are significant", {"1", "mi", "km", "--digits", "10"}, "1.609344000\n");
        row("half to even", {"1.25", "m", "m", "--digits=2"}, "1.2\n");
        row("half to even, up", {"1.35", "m", "m", "--digits=2"}, "1.4\n");
        row("carry", {"9.995", "m", "m", "--digits", "3"}, "10.0\n");
        row("large", {"1", "gigaparsecs", "meters", "--digits", "5"}, "3.0857E+25\n");
        row("zero", {"32", "°F", "°C", "--digits", "5"}, "0\n");
    }
    void digitsRounding() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        const Run r = run(args);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, expected);
    }

    // Where the double chain leaves noise beyond 15 digits (the rounded pi of the circle and
    // slope forms, additions that cancel) the ordinary output is the exact value.
    void noNoise_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        row("an addition and its reverse", {"0.1", "degrees Delisle", "degrees Delisle"}, "0.1\n");
        row("pi cancels", {"1", "inches diameter", "circular mils"}, "1000000\n");
        row("tangent of whole turns", {"32", "octants", "% (slope)"}, "0\n");
        row("arctangent of a 100 % slope", {"100", "% (slope)", "sextants"}, "0.75\n");
        row("irrational results stay as they were", {"1", "revolutions", "radians"},
            "6.28318530717959\n");
    }
    void noNoise() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(run(args).out, expected);
    }

    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no digits")
            << QStringList{"--convert", "1", "ft", "m", "--digits", "0"} << "1 to 1000";
        QTest::newRow("too many") << QStringList{"--convert", "1", "ft", "m", "--digits=1001"}
                                  << "1 to 1000";
        QTest::newRow("not a number")
            << QStringList{"--convert", "1", "ft", "m", "--digits", "many"} << "1 to 1000";
        QTest::newRow("both") << QStringList{"--convert", "1",        "ft", "m",
                                             "--exact",   "--digits", "5"}
                              << "not both";
    }
    void usage() {
        QFETCH(QStringList, args);
        QFETCH(QString, problem);
        const Run r = run(args);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(problem), qPrintable(r.err));
    }

    // A user's unit whose numbers were never given exactly: --exact says "≈", --digits refuses
    // rather than print digits that may be wrong.
    void userRowsWithoutExactValues() {
        QTemporaryDir dir;
        QVERIFY(qx::test::copyShippedDatabase(dir));
        {
            auto c = qx::db::Connection::open(
                dir.filePath(QStringLiteral("conversions.mdb")),
                qx::db::Settings::load(QStringLiteral(QUANTIX_SOURCE_DIR "/data")).password);
            qx::test::addUnit(c, {QStringLiteral("tenths"), QStringLiteral("tenth"),
                                  QStringLiteral("meters"), QStringLiteral("Length"), 0.1, 0, 10, 0,
                                  false, QString(), QStringLiteral("Yes")});
        }
        QString inText, outText, errText;
        QTextStream in(&inText), out(&outText), err(&errText);
        QCOMPARE(qx::cli::run({"--convert", "3", "tenths", "meters", "--exact"}, dir.path(), in,
                              out, err),
                 0);
        out.flush();
        QCOMPARE(outText, QStringLiteral("\u2248 0.3\n"));
        QCOMPARE(qx::cli::run({"--convert", "3", "tenths", "meters", "--digits", "20"}, dir.path(),
                              in, out, err),
                 1);
        err.flush();
        QVERIFY2(errText.contains(QLatin1String("known only to about 15 digits")),
                 qPrintable(errText));
    }

    // The import reads its numbers exactly and keeps them; the export writes them back as
    // they were given.
    void importedUnitsAreExact() {
        QTemporaryDir dir;
        QVERIFY(qx::test::copyShippedDatabase(dir));
        const QString source = dir.filePath(QStringLiteral("mine.units"));
        {
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("class: Length\n\nunit: thirds\nsingular: third\nof: feet\nfactor: 1/3\n"
                    "\nclass: Glow\n\nunit: glims\nsingular: glim\nprimary: yes\n\n"
                    "unit: glams\nsingular: glam\nof: glims\nfactor: 0.1\naddition: 1/7\n");
        }
        const auto cli = [&](const QStringList& args) {
            QString inText, outText, errText;
            QTextStream in(&inText), out(&outText), err(&errText);
            const int code = qx::cli::run(args, dir.path(), in, out, err);
            out.flush();
            err.flush();
            return Run{code, outText, errText};
        };
        QCOMPARE(cli({QStringLiteral("--import"), source}).err, QString());
        QCOMPARE(cli({"--convert", "1", "thirds", "inches", "--exact"}).out,
                 QStringLiteral("exactly 4\n"));
        QCOMPARE(cli({"--convert", "1", "thirds", "feet", "--exact"}).out,
                 QStringLiteral("exactly 1/3 = 0.(3)\n"));
        QCOMPARE(cli({"--convert", "1", "glams", "glims", "--exact"}).out,
                 QStringLiteral("exactly 4/35 = 0.1(142857)\n")); // (1 + 1/7) * 0.1
        QCOMPARE(cli({"--convert", "3", "thirds", "feet", "--digits", "3"}).out,
                 QStringLiteral("1.00\n"));
        const QString exported = dir.filePath(QStringLiteral("out.units"));
        QCOMPARE(cli({QStringLiteral("--export"), exported}).err, QString());
        QFile f(exported);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY2(text.contains(QLatin1String("factor: 1/3\naddition: 0\nreverse-factor: 3\n")),
                 qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("addition: 1/7\n")), qPrintable(text));
    }

    void helpSaysHow() {
        const Run r = run({QStringLiteral("--help")});
        QVERIFY(r.out.contains(QLatin1String("--exact")));
        QVERIFY(r.out.contains(QLatin1String("--digits N")));
        QVERIFY(r.out.contains(QLatin1String("half to even")));
        QVERIFY(r.out.contains(QLatin1String("0.(3)")));
    }
};

QTEST_GUILESS_MAIN(tst_exactoutput)
#include "tst_exactoutput.moc"
