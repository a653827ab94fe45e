// --convert with quantities of several units (QUANTITY TO), results in several units (TO
// joined by "+" or ";") and --fraction N, on a copy of the shipped database: the notations
// people write, what is refused, batch lines and the help.

#include "cli/commandline.h"
#include "support/clirun.h"
#include "support/programfolder.h"

#include <QTextStream>
#include <QtTest>

class tst_quantities : public QObject {
    Q_OBJECT

    QTemporaryDir shipped_;

    using Run = qx::test::CliRun;
    Run run(const QStringList& args, const QString& input = {}) const {
        return qx::test::runCli(shipped_.path(), args, input);
    }
    static QStringList args(std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* a : list)
            out << QString::fromUtf8(a);
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(qx::test::copyShippedDatabase(shipped_)); }

    void converts_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, QStringList a, const char* expected) {
            QTest::newRow(name) << a << QString::fromUtf8(expected) + u'\n';
        };
        row("ft in to cm", args({"--convert", "5 ft 7 in", "cm"}), "170.18");
        row("exact sum", args({"--convert", "5 ft 7 1/2 in", "cm"}), "171.45");
        row("no blanks", args({"--convert", "5ft7in", "cm"}), "170.18");
        row("marks", args({"--convert", "5'7\"", "cm"}), "170.18");
        row("primes", args({"--convert", "5′ 7″", "cm"}), "170.18");
        row("vulgar fraction", args({"--convert", "5' 7½\"", "cm"}), "171.45");
        row("architect", args({"--convert", "4'-8 3/8\"", "mm"}), "1431.925");
        row("inches left off", args({"--convert", "6 ft 2", "in"}), "74");
        row("lb oz", args({"--convert", "1 lb 3 oz", "oz"}), "19");
        row("st lb", args({"--convert", "1 st 4 lb", "lb"}), "18");
        row("yd ft in", args({"--convert", "2 yd 1 ft 6 in", "in"}), "90");
        row("gal qt by name", args({"--convert", "3 gallons (US) 2 quarts (US)", "quarts (US)"}),
            "14");
        row("mi yd", args({"--convert", "1 mi 200 yd", "yd"}), "1960");
        row("h min", args({"--convert", "1 h 30 min", "min"}), "90");
        row("clock", args({"--convert", "1:30:15", "s"}), "5415");
        row("clock h:min", args({"--convert", "1:30", "h"}), "1.5");
        row("dms", args({"--convert", "12° 30′ 15″", "″"}), "45015");
        row("dms ascii", args({"--convert", "12°30'15\"", "″"}), "45015");
        row("d h", args({"--convert", "2 d 3 h", "h"}), "51");
        row("one unit as the quantity", args({"--convert", "5 ft", "m"}), "1.524");
        row("to ft+in", args({"--convert", "170", "cm", "ft+in"}), "5 ft 6.9291338582677 in");
        row("to ft;in", args({"--convert", "170", "cm", "ft;in"}), "5 ft 6.9291338582677 in");
        row("to h+min+s", args({"--convert", "5415", "s", "h+min+s"}), "1 h 30 min 15 s");
        // A mixed unit named as the unit to convert to is its parts.
        row("to a mixed unit", args({"--convert", "170", "cm", "feet and inches"}),
            "5 ft 6.9291338582677 in");
        row("quantity to a mixed unit", args({"--convert", "75 min", "Hours Minutes and Seconds"}),
            "1 h 15 min 0 s");
        row("fraction of a mixed unit",
            args({"--fraction", "16", "--convert", "170", "cm", "feet and inches"}),
            "5 ft 6 15/16 in (+0.021 cm)");
        row("query to a mixed unit", args({"170 cm in feet and inches"}),
            "5 ft 6.9291338582677 in");
        row("to dms", args({"--convert", "12.5", "°", "°+′+″"}), "12° 30′ 0″");
        row("to st+lb", args({"--convert", "18", "lb", "st+lb"}), "1 st 4 lb");
        row("to yd+ft+in", args({"--convert", "90", "in", "yd+ft+in"}), "2 yd 1 ft 6 in");
        row("quantity to parts", args({"--convert", "1:30:15", "h+min"}), "1 h 30.25 min");
        row("a whole 12 in carries", args({"--convert", "0.3048", "m", "ft+in"}), "1 ft 0 in");
        row("fraction of a split", args({"--fraction", "16", "--convert", "170", "cm", "ft+in"}),
            "5 ft 6 15/16 in (+0.021 cm)");
        row("fraction of one unit", args({"--fraction", "64", "--convert", "10", "mm", "in"}),
            "25/64 in (−0.078 mm)");
        row("fraction after the arguments",
            args({"--convert", "10", "mm", "in", "--fraction", "64"}), "25/64 in (−0.078 mm)");
        row("fraction exact", args({"--fraction=8", "--convert", "0.5", "ft", "in"}), "6 in");
        row("fraction of a whole number and a fraction",
            args({"--fraction", "4", "--convert", "2.75", "in", "in"}), "2 3/4 in");
        row("fraction of a quantity", args({"--fraction", "16", "--convert", "5 ft 7 in", "m"}),
            "1 11/16 m (−0.014 m)");
        row("any whole denominator", args({"--fraction", "10", "--convert", "1", "in", "mm"}),
            "25 2/5 mm");
    }
    void converts() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        const Run r = run(args);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, expected);
        QCOMPARE(r.code, 0);
    }

    void refuses_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, QStringList a, int code, const char* message) {
            QTest::newRow(name) << a << code << QString::fromUtf8(message);
        };
        row("number after its unit", args({"--convert", "ft 5", "cm"}), 1,
            "does not start with a number");
        row("two classes", args({"--convert", "5 kg 3 in", "cm"}), 1, "of different classes");
        row("clock minutes", args({"--convert", "1:75", "min"}), 1, "must be below 60");
        row("the same mark twice", args({"--convert", "5'7'", "cm"}), 1,
            "largest unit to the smallest");
        row("smallest first", args({"--convert", "7 in 5 ft", "cm"}), 1,
            "largest unit to the smallest");
        row("quantity and result of two classes", args({"--convert", "5 ft 7 in", "kg"}), 1,
            "of different classes");
        row("result list smallest first", args({"--convert", "1", "m", "in+ft"}), 1,
            "largest unit to the smallest");
        row("ambiguous part under --strict", args({"--strict", "--convert", "3 gal 2 qt", "L"}), 1,
            "\"gal\" is ambiguous");
        row("unknown part", args({"--convert", "5 ft 7 inchez", "cm"}), 1,
            "unknown unit \"inchez\"");
        row("a temperature in parts", args({"--convert", "5 °C 3 °F", "K"}), 1,
            "can't be parts of one quantity");
        row("fraction out of range", args({"--fraction", "1001", "--convert", "1", "m", "in"}), 2,
            "--fraction takes a whole number from 2 to 1000");
        row("fraction not a number", args({"--fraction", "x", "--convert", "1", "m", "in"}), 2,
            "--fraction takes");
        row("fraction without value", args({"--convert", "1", "m", "in", "--fraction"}), 2,
            "--fraction takes a value");
        row("fraction with another command", args({"--fraction", "16", "--list"}), 2,
            "--fraction goes only with --convert");
        row("fraction alone", args({"--fraction", "16"}), 2, "--fraction goes only with --convert");
        row("a bare number is VALUE without TO", args({"--convert", "5", "feet"}), 2,
            "--convert takes VALUE FROM TO, or QUANTITY TO");
        row("too large to split", args({"--convert", "1e300", "mi", "mi+ft"}), 1,
            "too large to show in parts");
    }
    void refuses() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Run r = run(args);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.code, code);
    }

    // A batch takes "QUANTITY<tab>TO" lines beside "VALUE FROM TO" ones, and unit lists as TO;
    // a line that fails leaves its empty line and the others go on.
    void batch() {
        const Run r = run(args({"--fraction", "16", "--convert", "-"}),
                          QString::fromUtf8("5 ft 7 1/2 in\tcm\n"
                                            "170\tcm\tft+in\n"
                                            "170 cm ft+in\n"
                                            "1:75\tmin\n"
                                            "1 h 30 min\th+min\n"));
        QCOMPARE(r.out,
                 QString::fromUtf8("171 7/16 (−0.013 cm)\n"
                                   "5 ft 6 15/16 in (+0.021 cm)\n"
                                   "5 ft 6 15/16 in (+0.021 cm)\n"
                                   "\n"
                                   "1 h 30 min\n")
                     .replace(QStringLiteral("171 7/16 ("), QStringLiteral("171 7/16 cm (")));
        QVERIFY2(r.err.contains(QStringLiteral("line 4: \"1:75\" is no time")), qPrintable(r.err));
        QCOMPARE(r.code, 1);
        const Run plain = run(args({"--convert", "-"}), QStringLiteral("5 ft 7 in\tin\n"));
        QCOMPARE(plain.out, QStringLiteral("67\n"));
    }

    void help() {
        const Run r = run(args({"--help"}));
        QVERIFY(r.out.contains(QStringLiteral("--convert QUANTITY TO")));
        QVERIFY(r.out.contains(QStringLiteral("--fraction N")));
        QVERIFY(r.out.contains(QStringLiteral("ft+in")));
    }
};

QTEST_GUILESS_MAIN(tst_quantities)
#include "tst_quantities.moc"
