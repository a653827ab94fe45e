// The command-line modes on a copy of the generated database, and the real program run
// without a display.

#include "cli/commandline.h"
#include "support/fixturedb.h"
#include "support/programfolder.h"

#include <QProcess>
#include <QTextStream>
#include <QtTest>

class tst_commandline : public QObject {
    Q_OBJECT

    QTemporaryDir shipped_;

    struct Run {
        int code;
        QString out, err;
    };
    static Run run(const QString& programDir, const QStringList& args, const QString& input = {}) {
        QString inText = input, outText, errText;
        QTextStream in(&inText), out(&outText), err(&errText);
        const int code = qx::cli::run(args, programDir, in, out, err);
        out.flush();
        err.flush();
        return {code, outText, errText};
    }

    // A row of a --convert table: the arguments after --convert and what it prints.
    static void row(const char* name, const QStringList& args, const char* expected) {
        QTest::newRow(name) << (QStringList{QStringLiteral("--convert")} + args)
                            << QString::fromUtf8(expected);
    }

private slots:
    void initTestCase() { QVERIFY(qx::test::copyShippedDatabase(shipped_)); }

    void converts_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        row("plural names", {"5", "feet", "meters"}, "1.524\n");
        row("singular names, any case", {"212", "DEGREE FAHRENHEIT", "degrees celsius"}, "100\n");
        row("fraction", {"3/4", "foot", "inches"}, "9\n");
        row("mixed number", {"1 3/4", "feet", "inches"}, "21\n");
        row("exponent with blanks", {"1.5 E+3", "meters", "kilometers"}, "1.5\n");
        row("negative", {"-40", "degrees Celsius", "degrees Fahrenheit"}, "-40\n");
        row("slope special pair", {"100", "% (slope)", "circ. degrees"}, "45\n");
        row("circular area special pair", {"1", "feet diameter", "sq ft (circular)"},
            "0.785398163397448\n");
        row("general form, large", {"1e20", "meters", "millimeters"}, "1E+23\n");
    }

    // Symbols, other spellings and everyday names, wherever a name is accepted.
    void findsBySymbolAndAlias_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        row("degree symbols", {"100", "°F", "°C"}, "37.7777777777778\n");
        row("degree symbols typed in ASCII", {"212", "degF", "degC"}, "100\n");
        row("psi to kPa", {"1", "psi", "kPa"}, "6.89475729316836\n");
        row("mph to km/h", {"60", "mph", "km/h"}, "96.56064\n");
        row("feet by symbol", {"5", "ft", "m"}, "1.524\n");
        row("British spelling", {"1", "metre", "feet"}, "3.28083989501312\n");
        row("square and sq forms", {"2", "square feet", "sq meters"}, "0.18580608\n");
        row("superscript and typed powers", {"1", "m²", "ft^2"}, "10.7639104167097\n");
        row("cubic and cu forms", {"1", "cu ft", "cubic metres"}, "0.028316846592\n");
        row("kWh to MJ", {"1", "kWh", "MJ"}, "3.6\n");
        row("symbol in another case when only one unit has it", {"1", "KWH", "kJ"}, "3600\n");
        row("mm is not Mm", {"1", "Mm", "mm"}, "1000000000\n");
        row("mg is not Mg", {"1", "Mg", "mg"}, "1000000000\n");
        row("micro sign, Greek mu and u", {"1", "µm", "nm"}, "1000\n");
        row("Greek mu", {"1", "\u03BCm", "um"}, "1\n");
        row("cc and mL", {"5", "cc", "mL"}, "5\n");
        row("ambiguous symbol settled by the other unit's class", {"72", "pt", "in"}, "1\n");
        row("the same symbol in the other class", {"1", "pt", "mm"}, "0.352777777777778\n");
        row("ambiguous name with one candidate in the class", {"1", "knots", "km/h"}, "1.852\n");
        row("blanks inside a symbol", {"1", "sq   ft", "in2"}, "144\n");
    }
    void findsBySymbolAndAlias() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        const Run r = run(shipped_.path(), args);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, expected);
        QCOMPARE(r.code, 0);
    }
    void converts() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        const Run r = run(shipped_.path(), args);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, expected);
        QCOMPARE(r.code, 0);
    }

    void problems_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        auto row = [](const char* name, QStringList args, int code, const char* message) {
            QTest::newRow(name) << args << code << QString::fromUtf8(message);
        };
        row("unknown unit names the closest", {"--convert", "5", "feat", "meters"}, 1,
            "unknown unit \"feat\"; the closest names and symbols are: feet");
        row("unknown symbol suggests symbols with their units", {"--convert", "1", "kpa", "psii"},
            1,
            "unknown unit \"psii\"; the closest names and symbols are: psi (pounds-force per "
            "sq inch)");
        row("ambiguous symbol within one class", {"--convert", "1", "cal", "J"}, 1,
            "\"cal\" is ambiguous: it may be calories (IT) (Energy), calories (thermochemical) "
            "(Energy)");
        row("ambiguous symbol on both sides", {"--convert", "1", "pt", "gal"}, 1,
            "\"pt\" is ambiguous: it may be pints (US) (Volume), pints (US dry) (Volume), pints "
            "(imperial) (Volume)");
        row("symbols differing in case, typed in a third", {"--convert", "1", "MM", "m"}, 1,
            "\"MM\" is ambiguous: it may be millimeters (Length), megameters (Length)");
        row("symbol of another class", {"--convert", "1", "psi", "ft"}, 1, "of different classes");
        row("different classes", {"--convert", "5", "feet", "degrees Celsius"}, 1,
            "of different classes");
        row("not a number", {"--convert", "abc", "feet", "meters"}, 1, "\"abc\" is not a number");
        row("trailing text", {"--convert", "5x", "feet", "meters"}, 1, "is not a number");
        row("division by zero", {"--convert", "1/0", "feet", "meters"}, 1, "divides by zero");
        row("overflow", {"--convert", "1e308", "miles", "millimeters"}, 1, "too large");
        row("unknown class", {"--list", "Lenght"}, 1, "unknown class \"Lenght\"");
        row("unknown option", {"--frobnicate"}, 2, "unknown option");
        row("too few values", {"--convert", "5", "feet"}, 2, "--convert takes");
        row("too many classes", {"--list", "a", "b"}, 2, "--list takes");
    }
    void problems() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Run r = run(shipped_.path(), args);
        QCOMPARE(r.code, code);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }

    void missingDatabase() {
        QTemporaryDir empty;
        const Run r = run(empty.path(), {"--convert", "5", "feet", "meters"});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("3024")), qPrintable(r.err));
    }

    void lists() {
        const Run classes = run(shipped_.path(), {"--list"});
        QCOMPARE(classes.code, 0);
        const QStringList c = classes.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(c.size(), 50);
        QCOMPARE(c.first(), QStringLiteral("Absorbed Dose"));
        QVERIFY(c.contains(QStringLiteral("Pressure/Stress")));
        const Run units = run(shipped_.path(), {"--list", "temperature"});
        QCOMPARE(units.code, 0);
        QVERIFY(units.out.contains(QStringLiteral("degrees Fahrenheit\t°F, ℉, degF")));
        QVERIFY(units.out.contains(QStringLiteral("\ndegrees Delisle\t°De\n")));
        QVERIFY(!units.out.contains(QStringLiteral("feet")));
    }

    // One output line for each input line, so results stay beside their inputs; problems
    // go to standard error with the line number.
    void batchKeepsLinesAligned() {
        const Run r = run(shipped_.path(), {"--convert", "-"},
                          QStringLiteral("5 feet meters\n"
                                         "1 3/4 miles kilometers\n"
                                         "100 degrees Fahrenheit degrees Celsius\n"
                                         "nonsense\n"
                                         "\n"
                                         "2\tinches\tcentimeters\n"
                                         "10 \"feet\" \"inches\"\n"
                                         "3 parsnips meters\n"
                                         "100 °F °C\n"
                                         "2 square feet sq meters\n"
                                         "72 pt in\n"
                                         "1 pt gal\n"));
        QCOMPARE(r.out, QStringLiteral("1.524\n2.816352\n37.7777777777778\n\n\n5.08\n120\n\n"
                                       "37.7777777777778\n0.18580608\n1\n\n"));
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("line 4:")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("line 8:")), qPrintable(r.err));
        QVERIFY(!r.err.contains(QStringLiteral("line 5:")));
        QVERIFY2(r.err.contains(QStringLiteral("line 12:")), qPrintable(r.err));
    }

    // The user's own units convert, and a name shared by two units is refused as ambiguous.
    void userUnitsAndAmbiguity() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("quantix.ini"));
        QVERIFY(QFile::copy(shipped_.filePath(QStringLiteral("quantix.ini")), ini));
        {
            auto c = qx::test::createFixture(dir.filePath(QStringLiteral("conversions.mdb")),
                                             QStringLiteral("wren"));
            // User units defined against feet; "hand" is the singular of two of them.
            auto user = [&](const char* plural, const char* singular, double toFeet) {
                qx::test::addUnit(c, {QString::fromUtf8(plural),
                                      QString::fromUtf8(singular),
                                      QStringLiteral("feet"),
                                      QStringLiteral("Length"),
                                      toFeet,
                                      0,
                                      1 / toFeet,
                                      0,
                                      false,
                                      {},
                                      QStringLiteral("Yes")});
            };
            user("spans", "span", 0.75);
            user("hands", "hand", 1.0 / 3);
            user("palms", "hand", 0.25);
        }
        const Run span = run(dir.path(), {"--convert", "2", "span", "inch"});
        QCOMPARE(span.err, QString());
        QCOMPARE(span.out, QStringLiteral("18\n"));
        const Run ambiguous = run(dir.path(), {"--convert", "1", "hand", "inches"});
        QCOMPARE(ambiguous.code, 1);
        QVERIFY2(ambiguous.err.contains(QStringLiteral("ambiguous")), qPrintable(ambiguous.err));
        QVERIFY(ambiguous.err.contains(QStringLiteral("hands")) &&
                ambiguous.err.contains(QStringLiteral("palms")));
        // A plural name is the unit's identity and is never ambiguous.
        QCOMPARE(run(dir.path(), {"--convert", "1", "hands", "inches"}).out, QStringLiteral("4\n"));
    }

    // The program itself answers without a display, never starts its window and loads no
    // library of the window's toolkit (the dynamic linker lists what it loads).
    void programRunsWithoutDisplay() {
        for (const char* file : {"quantix", "libquantix-commandline.so"}) {
            const QString name = QString::fromLatin1(file);
            QVERIFY(QFile::exists(shipped_.filePath(name)) ||
                    QFile::copy(QStringLiteral(QUANTIX_PROGRAM_DIR "/") + name,
                                shipped_.filePath(name)));
        }
        const QString program = shipped_.filePath(QStringLiteral("quantix"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(var));
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        p.setProcessEnvironment(env);
        p.start(program, {QStringLiteral("--convert"), QStringLiteral("1"), QStringLiteral("mile"),
                          QStringLiteral("feet")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("5280\n"));
        const QString loaded = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(loaded.contains(QStringLiteral("libQt6Core")), qPrintable(loaded.left(2000)));
        for (const char* library :
             {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport", "libquantix-window"})
            QVERIFY2(!loaded.contains(QString::fromLatin1(library)), library);

        // --version answers without loading Qt at all.
        p.start(program, {QStringLiteral("--version")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("quantix 1.5.6\n"));
        QVERIFY(
            !QString::fromLocal8Bit(p.readAllStandardError()).contains(QStringLiteral("libQt6")));
        env.remove(QStringLiteral("LD_DEBUG"));
        p.setProcessEnvironment(env);

        // Without its library beside it, the program says so instead of failing silently.
        QVERIFY(QFile::remove(shipped_.filePath(QStringLiteral("libquantix-commandline.so"))));
        p.start(program, {QStringLiteral("--list")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(p.readAllStandardError())
                    .contains(QStringLiteral("the program is incomplete")));
    }
};

QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
