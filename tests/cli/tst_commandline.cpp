// The command-line modes on a copy of the generated database, and the real program run
// without a display.

#include "cli/commandline.h"
#include "support/clirun.h"
#include "support/fixturedb.h"
#include "support/programfolder.h"

#include <QProcess>
#include <QTextStream>
#include <QtTest>

class tst_commandline : public QObject {
    Q_OBJECT

    QTemporaryDir shipped_;

    using Run = qx::test::CliRun;
    static Run run(const QString& programDir, const QStringList& args, const QString& input = {}) {
        return qx::test::runCli(programDir, args, input);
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
        row("mm is not Mm", {"1", "Mm", "mm"}, "1000000000\n");
        row("mg is not Mg", {"1", "Mg", "mg"}, "1000000000\n");
        row("micro sign, Greek mu and u", {"1", "µm", "nm"}, "1000\n");
        row("Greek mu", {"1", "\u03BCm", "um"}, "1\n");
        row("cc and mL", {"5", "cc", "mL"}, "5\n");
        row("ambiguous symbol settled by the other unit's class", {"72", "pt", "in"}, "1\n");
        row("the same symbol in the other class", {"1", "pt", "mm"}, "0.352777777777778\n");
        row("ambiguous name with one candidate in the class", {"1", "knots", "km/h"}, "1.852\n");
        row("blanks inside a symbol", {"1", "sq   ft", "in2"}, "144\n");
        row("kt beside a speed is the knot", {"1", "kt", "km/h"}, "1.852\n");
        row("kt beside a mass is the kilotonne", {"1", "kt", "kg"}, "1000000\n");
        row("mb beside a pressure is the millibar", {"1", "Pa", "mb"}, "0.01\n");
        row("mb beside an area is the millibarn", {"1", "mb", "b"}, "0.001\n");
        row("names and other names ignore case", {"1", "KNOT", "Metres per second"},
            "0.514444444444444\n");
        // Reciprocal classes: twice the distance per volume is half the volume per distance.
        row("mpg (US) to L/100 km", {"30", "US mpg", "L/100km"}, "7.84048611111111\n");
        row("L/100 km to mpg (UK)", {"5", "L/100 km", "UK mpg"}, "56.4961872663644\n");
        row("MPGe to kWh/100 mi", {"100", "MPGe", "kWh/100 mi"}, "33.705\n");
        row("cups of an ingredient to grams", {"2", "cups sugar", "g"}, "400\n");
        row("a measuring method", {"1", "cup spooned flour", "g"}, "120.48547328125\n");
        row("GNU units' name for it", {"1", "tsp koshersalt_morton", "g"}, "4.8\n");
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
            "unknown unit \"feat\"; the closest names and symbols of Length are: feet");
        row("nothing close to an unknown unit", {"--convert", "5", "qqqqqqqq", "meters"}, 1,
            "unknown unit \"qqqqqqqq\": no unit of Length is spelled like it");
        row("nothing close, and no class to look in", {"--convert", "5", "qqqqqqqq", "zzzzzz"}, 1,
            "unknown unit \"qqqqqqqq\" (try --list)");
        row("singular and plural alike ambiguous", {"--strict", "--convert", "1", "cup", "mL"}, 1,
            "\"cup\" is ambiguous: it may be cups (US) (Volume), cups (imperial) (Volume), "
            "cups (metric) (Volume), cups (Japanese) (Volume), cups (Canadian) (Volume)");
        row("unknown symbol suggests symbols with their units", {"--convert", "1", "kPa", "psii"},
            1,
            "unknown unit \"psii\"; the closest names and symbols of Pressure/Stress are: psi "
            "(pounds-force per sq inch)");
        row("ambiguous symbol within one class", {"--convert", "1", "cal", "J"}, 1,
            "\"cal\" is ambiguous: it may be calories (IT) (Energy), calories (thermochemical) "
            "(Energy)");
        row("ambiguous symbol on both sides", {"--convert", "1", "pt", "gal"}, 1,
            "\"pt\" is ambiguous: it may be pints (US) (Volume), pints (US dry) (Volume), pints "
            "(imperial) (Volume)");
        row("symbol of another class", {"--convert", "1", "psi", "ft"}, 1, "of different classes");
        // Two symbols side by side are their product, not a symbol that reads the same joined
        // up: "m s" (metre second) is no time, never the millisecond.
        row("a product of symbols is not their joined symbol", {"--convert", "1", "m s", "s"}, 1,
            "unknown unit \"m s\"");
        row("different classes", {"--convert", "5", "feet", "degrees Celsius"}, 1,
            "of different classes");
        row("not a number", {"--convert", "abc", "feet", "meters"}, 1, "\"abc\" is not a number");
        row("trailing text", {"--convert", "5x", "feet", "meters"}, 1, "is not a number");
        row("division by zero", {"--convert", "1/0", "feet", "meters"}, 1, "divides by zero");
        row("overflow", {"--convert", "1e308", "miles", "millimeters"}, 1, "too large");
        row("reciprocal of 0", {"--convert", "0", "km/L", "L/100 km"}, 1,
            "0 kilometers per liter has no value in liters per 100 kilometers: the two are "
            "reciprocal, and 0 has no reciprocal");
        row("bread flour of an unnamed method", {"--convert", "2", "cups bread flour", "g"}, 1,
            "\"cups bread flour\" is ambiguous: it may be cups of bread flour (sifted) "
            "(Weight/Mass), cups of bread flour (spooned) (Weight/Mass), cups of bread flour "
            "(scooped) (Weight/Mass), cups of bread flour (USDA) (Weight/Mass)");
        row("unknown class", {"--list", "Lenght"}, 1, "unknown class \"Lenght\"");
        row("unknown option", {"--frobnicate"}, 2, "unknown option");
        row("too few values", {"--convert", "5", "feet"}, 2, "--convert takes");
        row("too many classes", {"--list", "a", "b"}, 2, "--list takes");
        row("a command without its value", {"--convert"}, 2, "--convert takes");
        row("a file command without its file", {"--export"}, 2, "--export takes one file");
        row("a file command with two files", {"--import", "a", "b"}, 2, "--import takes one file");
        row("two commands at once", {"--list", "--export", "x"}, 2, "--list takes");
        row("a command after the arguments", {"--convert", "5", "ft", "m", "--list"}, 2,
            "--convert takes");
        // Words that do not start with an option are a query (here one with no known unit).
        row("no command first", {"5", "--convert", "5", "ft", "m"}, 1,
            "unknown unit \"--convert 5 ft m\"");
        row("a unit named like an option", {"--convert", "1", "feet", "--"}, 1,
            "unknown unit \"--\"");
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

    // Near-misses of a name or symbol convert as the name itself: the same result, no note.
    void nearMisses_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name"); // the unit's own name or symbol
        QTest::addColumn<QString>("to");
        const auto row = [](const char* typed, const char* name, const char* to) {
            QTest::newRow(typed) << QString::fromUtf8(typed) << QString::fromUtf8(name)
                                 << QString::fromUtf8(to);
        };
        row("light year", "light-years", "km");
        row("lightyear", "light-years", "km");
        row("Light-Year", "light-years", "km");
        row("pound force", "pounds-force", "N");
        row("acre foot", "acre-feet", "m³");
        row("square ft", "ft²", "m²");
        row("sq. ft.", "ft²", "m²");
        row("sq mi", "mi²", "km²");
        row("cu in", "in³", "mL");
        row("cubic feet", "ft³", "L");
        row("ft^2", "ft²", "m²");
        row("N*m", "N·m", "lbf·ft");
        row("N m", "N·m", "lbf·ft");
        row("N.m", "N·m", "lbf·ft");
        row("kW h", "kW·h", "MJ");
        row("lbf ft", "lbf·ft", "N·m");
        row("km per h", "km/h", "m/s");
        row("miles/hour", "miles per hour", "m/s");
        row("BTUs", "BTU", "J");
        row("lbs", "lb", "kg");
        row("atmosphere (standard)", "atmospheres (standard)", "kPa");
        row("US gallon", "gallons (US)", "L");
        row("gallons UK", "gallons (imperial)", "L");
        row("imperial pint", "pints (imperial)", "mL");
        row("US fl oz", "fluid ounces (US)", "mL");
        row("UK ton", "tons (long)", "kg");
        row("light_year", "light-years", "km");
        row("cu_ft", "ft³", "L");
        row("UK_gallon", "gallons (imperial)", "L");
        row("kilometer_per_hour", "km/h", "m/s");
        row("m**2", "m²", "ft²");
        row("knot_international", "kn", "m/s");
        row("UK_force_ton", "tons-force (long)", "kN");
        row("force_long_ton", "tons-force (long)", "kN");
        row("V_90", "V₉₀", "V");
    }
    void nearMisses() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, to);
        const Run exact = run(shipped_.path(), {QStringLiteral("--convert"), "2", name, to});
        QCOMPARE(exact.code, 0);
        const Run r = run(shipped_.path(), {QStringLiteral("--convert"), "2", typed, to});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, exact.out);
        // The other way round too: the text is a unit wherever a unit is asked for.
        const Run back = run(shipped_.path(), {QStringLiteral("--convert"), "2", to, typed});
        QCOMPARE(back.out, run(shipped_.path(), {QStringLiteral("--convert"), "2", to, name}).out);
    }

    // An ambiguous text with a usual reading converts with it (exit status 0) and says on
    // standard error, in one line, which reading it took and what the others are; --strict
    // answers it with its candidates. A text without a usual reading is answered so always.
    void defaultReadings_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("value"); // of AMOUNT FROM in TO; empty: answered with candidates
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("other"); // one of the other readings named
        const auto rowOf = [](const char* amount, const char* from, const char* to,
                              const char* value, const char* reading, const char* other) {
            QTest::addRow("%s %s %s", amount, from, to)
                << QString::fromUtf8(amount) << QString::fromUtf8(from) << QString::fromUtf8(to)
                << QString::fromUtf8(value) << QString::fromUtf8(reading)
                << QString::fromUtf8(other);
        };
        const auto row = [&](const char* from, const char* to, const char* value,
                             const char* reading,
                             const char* other) { rowOf("1", from, to, value, reading, other); };
        row("gallon", "L", "3.785411784\n", "gallons (US)", "gallons (imperial)");
        row("gal", "in³", "231\n", "gallons (US)", "gallons (US dry)");
        row("cup", "mL", "236.5882365\n", "cups (US)", "cups (metric)");
        row("tablespoon", "mL", "14.78676478125\n", "tablespoons (US)", "tablespoons (metric)");
        row("fl oz", "mL", "29.5735295625\n", "fluid ounces (US)", "fluid ounces (imperial)");
        row("ton", "lb", "2000\n", "tons (short)", "tons (long)");
        row("hp", "W", "745.69987158227\n", "horsepower (mechanical)", "horsepower (metric)");
        row("kcal", "J", "4184\n", "kilocalories (thermochemical)", "kilocalories (IT)");
        row("year", "days", "365.24219878125\n", "years (tropical)", "years (Julian)");
        row("gallons per minute", "L/min", "3.785411784\n", "gallons (US) per minute",
            "gallons (imperial) per minute");
        row("fl. oz.", "mL", "29.5735295625\n", "fluid ounces (US)", "fluid ounces (imperial)");
        row("pt", "mL", "", "pints (US)", "pints (imperial)");
        row("cal", "J", "", "calories (IT)", "calories (thermochemical)");
        // Cooking: USDA reads flour as all-purpose flour spooned into the cup (125 g a cup in
        // its household weights) and measures brown sugar packed (220 g); rye flour and
        // cornmeal have no usual reading.
        rowOf("2", "cups flour", "g", "250\n", "cups of all-purpose flour (USDA)",
              "cups of all-purpose flour (sifted)");
        row("tbsp flour", "g", "7.8125\n", "tablespoons of all-purpose flour (USDA)",
            "tablespoons of all-purpose flour (scooped)");
        row("cup brown sugar", "g", "220\n", "cups of brown sugar (packed)",
            "cups of dark brown sugar (packed)");
        row("cups rye flour", "g", "", "cups of dark rye flour", "cups of light rye flour");
        row("cup cornmeal", "g", "", "cups of cornmeal (degermed)",
            "cups of cornmeal (whole-grain)");
        row("yr", "days", "365.24219878125\n", "years (tropical)", "years (Julian)");
        row("li", "m", "", "li (Chinese)", "links (Gunter)");
        row("century", "days", "36524.219878125\n", "centuries (tropical)", "centuries (Julian)");
        row("cicero", "mm", "", "ciceros (Didot)", "ciceros (TeX)");
    }
    void defaultReadings() {
        QFETCH(QString, amount);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, value);
        QFETCH(QString, reading);
        QFETCH(QString, other);
        const Run r = run(shipped_.path(), {QStringLiteral("--convert"), amount, from, to});
        const Run strict = run(shipped_.path(), {QStringLiteral("--strict"),
                                                 QStringLiteral("--convert"), amount, from, to});
        for (const Run& answer : value.isEmpty() ? QList<Run>{r, strict} : QList<Run>{strict}) {
            QCOMPARE(answer.code, 1);
            QCOMPARE(answer.out, QString());
            QVERIFY2(answer.err.contains(QStringLiteral("is ambiguous")) &&
                         answer.err.contains(reading) && answer.err.contains(other),
                     qPrintable(answer.err));
        }
        if (value.isEmpty())
            return;
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, value);
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("quantix: \"%1\" read as %2,").arg(from, reading)),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains(other), qPrintable(r.err));
        // In a batch the note names its line, and the line converts.
        const Run batch =
            run(shipped_.path(), {QStringLiteral("--convert"), QStringLiteral("-")},
                QStringLiteral("2\tfeet\tinches\n%1\t%2\t%3\n").arg(amount, from, to));
        QCOMPARE(batch.code, 0);
        QCOMPARE(batch.out, QStringLiteral("24\n") + value);
        QVERIFY2(batch.err.startsWith(QStringLiteral("quantix: line 2: \"%1\" read as").arg(from)),
                 qPrintable(batch.err));
    }

    // The same on the paths of quantities and lists of units: a quantity's ambiguous unit, a
    // unit of a TO list and a batch line's QUANTITY<TAB>TO take the default reading with one
    // line on standard error for each text read so; --strict answers with the candidates.
    void defaultReadingsOfQuantities_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("readings"); // the texts read by default, in order
        const auto row = [](const char* name, const QStringList& args, const char* input,
                            const char* value, const QStringList& readings) {
            QTest::newRow(name) << args << QString::fromUtf8(input) << QString::fromUtf8(value)
                                << readings;
        };
        row("quantity", {"--convert", "5 gallons", "L"}, "", "18.92705892\n", {"gallons"});
        row("quantity of two parts", {"--convert", "3 gal 2 qt", "L"}, "", "13.248941244\n",
            {"gal", "qt"});
        row("value to a list", {"--convert", "5", "gallons", "L+mL"}, "", "18 L 927.05892 mL\n",
            {"gallons"});
        row("quantity to a list", {"--convert", "1 m³", "gal+qt"}, "", "264 gal 0.68820943259 qt\n",
            {"gal", "qt"});
        row("batch quantity", {"--convert", "-"}, "5 gallons\tL\n", "18.92705892\n", {"gallons"});
    }
    void defaultReadingsOfQuantities() {
        QFETCH(QStringList, args);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QStringList, readings);
        const Run r = run(shipped_.path(), args, input);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, value);
        const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), readings.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i].contains(QStringLiteral("\"%1\" read as").arg(readings[i])) &&
                         lines[i].contains(QStringLiteral("its usual reading")),
                     qPrintable(r.err));
        const Run strict =
            run(shipped_.path(), QStringList{QStringLiteral("--strict")} + args, input);
        QCOMPARE(strict.code, 1);
        QVERIFY2(strict.err.contains(QStringLiteral("is ambiguous")), qPrintable(strict.err));
        QVERIFY2(!strict.err.contains(QStringLiteral("read as")), qPrintable(strict.err));
    }

    void strictOnlyWithConvert() {
        const Run r = run(shipped_.path(), {QStringLiteral("--strict"), QStringLiteral("--list")});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QStringLiteral("--strict goes only with --convert")),
                 qPrintable(r.err));
    }

    // A text that names a unit of a quantity without units here says so; suggestions come
    // from the other unit's class only, and a symbol in another case from any class.
    void suggestions_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("notSaid");
        QTest::newRow("currency")
            << QStringList{"1", "USD", "EUR"}
            << "\"USD\" is a unit of currencies, which Quantix has no units for"
            << "closest";
        QTest::newRow("sound level") << QStringList{"3", "dB", "W"} << "sound and signal levels"
                                     << "closest";
        QTest::newRow("mistyped, in the other unit's class")
            << QStringList{"1", "kg", "gramz"} << "the closest names and symbols of Weight/Mass"
            << "(Length)";
        QTest::newRow("nothing alike in the class")
            << QStringList{"1", "GB", "jeongboz"} << "no unit of Data Size is spelled like it"
            << "(Korean)";
    }
    void suggestions() {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        QFETCH(QString, notSaid);
        const Run r = run(shipped_.path(), QStringList{QStringLiteral("--convert")} + args);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(said), qPrintable(r.err));
        QVERIFY2(!r.err.contains(notSaid), qPrintable(r.err));
    }

    // A symbol is matched only as written. A text that equals a symbol only ignoring case is
    // an unknown unit, on either side, with that symbol among the suggestions; it never
    // becomes the unit of the symbol it resembles (Pm is no picometer, w no watt).
    void symbolInAnotherCaseIsUnknown_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("suggested");
        const auto row = [](const char* value, const char* from, const char* to, int unknown,
                            QStringList suggested) {
            const QStringList args{QString::fromUtf8(value), QString::fromUtf8(from),
                                   QString::fromUtf8(to)};
            QTest::addRow("%s %s %s", value, from, to) << args << args[unknown] << suggested;
        };
        row("1", "Pm", "m", 1, {"pm (picometers)"});
        row("1", "Mm²", "m²", 1, {"mm² (sq millimeters)"});
        row("1", "J", "zJ", 2, {"ZJ (zettajoules)"});
        row("1", "Zs", "s", 1, {"zs (zeptoseconds)"});
        row("1", "Pl", "L", 1, {"pL (picoliters)"});
        row("1", "PN", "N", 1, {"pN (piconewtons)"});
        row("1", "w", "h", 1, {"W (watts)"});
        row("1", "U", "m", 1, {"u (unified atomic mass units)"});
        row("1", "mB", "m²", 1, {"mb (millibarns)", "mb (millibars)"});
        row("1", "Mb", "m²", 1, {"mb (millibarns)", "mb (millibars)"});
        row("1", "MM", "m", 1, {"mm (millimeters)", "Mm (megameters)"});
        row("1", "KWH", "kJ", 1, {"kWh (kilowatt-hours)"});
        row("1", "Psi", "kPa", 1, {"psi (pounds-force per sq inch)"});
    }
    void symbolInAnotherCaseIsUnknown() {
        QFETCH(QStringList, args);
        QFETCH(QString, typed);
        QFETCH(QStringList, suggested);
        const Run r = run(shipped_.path(), QStringList{QStringLiteral("--convert")} + args);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("unknown unit \"%1\"").arg(typed)),
                 qPrintable(r.err));
        for (const QString& s : suggested)
            QVERIFY2(r.err.contains(s), qPrintable(r.err));
        // A batch line converts nothing either.
        const Run batch = run(shipped_.path(), {QStringLiteral("--convert"), QStringLiteral("-")},
                              args.join(QLatin1Char('\t')) + QLatin1Char('\n'));
        QCOMPARE(batch.out, QStringLiteral("\n"));
        QCOMPARE(batch.code, 1);
    }

    // A singular and its plural resolve alike: both to one unit, or both to the same
    // candidates.
    void singularAndPluralAlike_data() {
        QTest::addColumn<QString>("singular");
        QTest::addColumn<QString>("plural");
        QTest::addColumn<QString>("to");
        QTest::newRow("cup") << "cup"
                             << "cups"
                             << "mL";
        QTest::newRow("US cup") << "US cup"
                                << "US cups"
                                << "mL";
        QTest::newRow("pint") << "pint"
                              << "pints"
                              << "mL";
        QTest::newRow("knot") << "knot"
                              << "knots"
                              << "km/h";
        QTest::newRow("gallon") << "gallon"
                                << "gallons"
                                << "L";
    }
    void singularAndPluralAlike() {
        QFETCH(QString, singular);
        QFETCH(QString, plural);
        QFETCH(QString, to);
        const Run one = run(shipped_.path(), {QStringLiteral("--convert"), "2", singular, to});
        const Run many = run(shipped_.path(), {QStringLiteral("--convert"), "2", plural, to});
        QCOMPARE(one.code, many.code);
        QCOMPARE(one.out, many.out);
        QCOMPARE(QString(one.err).replace('"' + singular + '"', '"' + plural + '"'), many.err);
    }

    // Suggestions for an unknown name cost time in proportion to the catalogue, whatever the
    // name's length: a 200 kB name as an argument, a 4,000-character one in a batch line, is
    // answered with no suggestion (no unit's name comes near it), and a mistyped one still gets
    // its own.
    void longUnknownNameAnswered() {
        const QString name = QStringLiteral("feet") + QString(200 * 1024, QLatin1Char('x'));
        const Run r = run(shipped_.path(), {QStringLiteral("--convert"), "1", name, "m"});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QString());
        QVERIFY(r.err.contains(QStringLiteral("unknown unit")));
        QVERIFY(!r.err.contains(QStringLiteral("closest")));
        // A batch line holds at most 4096 characters: the longest unknown name it can hold.
        const QString inBatch = name.left(4000);
        const Run batch = run(shipped_.path(), {QStringLiteral("--convert"), QStringLiteral("-")},
                              QStringLiteral("1\t%1\tm\n5\tfeat\tm\n").arg(inBatch));
        QCOMPARE(batch.out, QStringLiteral("\n\n"));
        QVERIFY(batch.err.contains(QStringLiteral("line 1: unknown unit")));
        QVERIFY2(batch.err.contains(
                     QStringLiteral("line 2: unknown unit \"feat\"; the closest names and "
                                    "symbols of Length are: feet")),
                 qPrintable(batch.err.right(300)));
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
        QCOMPARE(c.size(), 52);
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

    // Values are read by one strict rule, the same on the command line and in a batch line:
    // a text that is no plain number is refused with its own message, never read as another
    // number. Each value converts from feet to inches; `answer` is the result, or empty
    // where the value is refused with `message`.
    void valuesRead_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        auto row = [](const char* name, const QString& value, const QString& answer,
                      const QString& message = {}) {
            QTest::newRow(name) << value << answer << message;
        };
        row("decimal", "2.5", "30");
        row("point first", ".5", "6");
        row("point last", "5.", "60");
        row("sign", "+1", "12");
        row("exponent as the window writes it", "1.5 E+1", "180");
        row("fraction with blanks around the slash", "1 / 2", "6");
        row("fraction with an exponent", "1e3/4", "3000");
        row("fraction of decimals", "2.54/2.54", "12");
        row("mixed number", "1 3/4", "21");
        row("negative mixed number", "-2 1/2", "-30");
        row("too small for a double reads as 0, as in the window", "1e-400", "0");
        row("blanks only", "  ", "", "the value is empty");
        row("nan", "nan", "", "\"nan\" is not a number");
        row("infinity", "-inf", "", "\"-inf\" is not a number");
        row("beyond a double", "1e309", "", "\"1e309\" is too large to calculate");
        row("an integer of 10,000 digits", QString(10000, u'9'), "",
            "\"" + QString(60, u'9') + "…\" is too large");
        row("fraction beyond a double", "1e308/0.1", "", "is too large to calculate");
        row("comma as grouping", "1,500", "", "\"1,500\" holds a comma");
        row("comma as grouping twice", "1,000,000", "", "\"1,000,000\" holds a comma");
        row("comma as decimal point", "1,5", "", "\"1,5\" holds a comma");
        row("two numbers", "2 3", "", "\"2 3\" is not a number (a blank may stand only");
        row("blank after the sign", "- 5", "", "\"- 5\" is not a number");
        row("mixed number with a decimal whole part", "1.5 3/4", "", "is not a number");
        row("two points before a slash", "1..2/3", "", "\"1..2/3\" is not a number");
        row("two points in the numerator", "1.2.3/4", "", "\"1.2.3/4\" is not a number");
        row("a point as denominator", "1/.", "", "\"1/.\" is not a number");
        row("a second slash", "1/2/3", "", "is not a number");
        row("division by zero", "1/0.0", "", "\"1/0.0\" divides by zero");
        row("mixed number over zero", "1 1/0", "", "divides by zero");
    }
    void valuesRead() {
        QFETCH(QString, value);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        const Run single = run(shipped_.path(), {"--convert", value, "feet", "inches"});
        QCOMPARE(single.out, answer.isEmpty() ? QString() : answer + '\n');
        QCOMPARE(single.code, answer.isEmpty() ? 1 : 0);
        if (!message.isEmpty())
            QVERIFY2(single.err.contains(message), qPrintable(single.err));
        // The same value in a batch line, cut by blanks and by tabs.
        for (const QString& line : {value + " feet inches\n", value + "\tfeet\tinches\n"}) {
            const Run batch = run(shipped_.path(), {"--convert", "-"}, line);
            QCOMPARE(batch.out, answer + '\n');
            QCOMPARE(batch.code, answer.isEmpty() ? 1 : 0);
        }
    }

    // A batch line of many words costs a bounded number of look-ups; a line longer than the
    // limit is refused by its number without holding it, and the lines after it still answer.
    // The words cannot be cut into two units: each side of every cut is several words.
    void longBatchLines_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        QTest::newRow("at the limit") << 4096 << "line 1: no two known units in \"ft ft ft";
        QTest::newRow("one past the limit") << 4097 << "line 1: the line is longer than 4096";
        QTest::newRow("twice the limit and one") << 2 * 4097 << "line 1: the line is longer";
        QTest::newRow("100 kB") << 100 * 1024 << "line 1: the line is longer";
        QTest::newRow("4 MB") << 4 * 1024 * 1024 << "line 1: the line is longer";
    }
    void longBatchLines() {
        QFETCH(int, length);
        QFETCH(QString, message);
        QString line = QStringLiteral("1");
        while (line.size() < length - 2)
            line += QStringLiteral(" ft");
        line += QStringLiteral(" m").left(length - line.size());
        QCOMPARE(line.size(), length);
        const Run r = run(shipped_.path(), {"--convert", "-"}, line + "\n5 feet meters\n");
        QCOMPARE(r.out, QStringLiteral("\n1.524\n"));
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.startsWith("quantix: " + message), qPrintable(r.err.left(500)));
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY2(r.err.size() < 200, qPrintable(r.err.left(500)));
    }

    // Input repeated in a message is shown with its control and format characters escaped
    // and cut to a readable length, so no escape sequence reaches the terminal.
    void messagesQuoteInputSafely_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        const QString esc = QStringLiteral("\x1b[2J");
        QTest::newRow("escape sequence in a value")
            << QStringList{"--convert", esc + "5", "feet", "meters"} << QString()
            << "\"\\u001B[2J5\" is not a number";
        QTest::newRow("escape sequence in a unit")
            << QStringList{"--convert", "5", "fe" + esc + "et", "meters"} << QString()
            << "unknown unit \"fe\\u001B[2Jet\"";
        QTest::newRow("right-to-left override and a line break")
            << QStringList{"--convert", "5", "feet", QStringLiteral("\u202Em\nx")} << QString()
            << "unknown unit \"\\u202Em\\nx\"";
        QTest::newRow("escape sequence in a batch line")
            << QStringList{"--convert", "-"} << "5 " + esc + "feet meters\n"
            << "line 1: no two known units in \"\\u001B[2Jfeet meters\"";
        QTest::newRow("a value of 8 MB, cut")
            << QStringList{"--convert", QString(8 << 20, u'7') + esc, "feet", "meters"} << QString()
            << "\"" + QString(60, u'7') + "…\" is not a number";
        QTest::newRow("a long name in a batch line, cut")
            << QStringList{"--convert", "-"} << "5 feet " + QString(4000, u'x') + "\n"
            << "no two known units in \"feet " + QString(55, u'x') + "…\"";
        QTest::newRow("cut never splits a character beyond 16 bits")
            << QStringList{"--convert", QString(59, u'1') + QStringLiteral("\U0001D7D9"), "feet",
                           "meters"}
            << QString() << "\"" + QString(59, u'1') + "…\" is not a number";
    }
    void messagesQuoteInputSafely() {
        QFETCH(QStringList, args);
        QFETCH(QString, input);
        QFETCH(QString, message);
        const Run r = run(shipped_.path(), args, input);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err.left(500)));
        QVERIFY2(r.err.size() < 500, qPrintable(r.err.left(500)));
        QVERIFY(r.err.endsWith('\n'));
        for (const QChar c : r.err.chopped(1))
            QVERIFY2(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format,
                     qPrintable(r.err));
    }

    // Memory running out while a command works ends it with a message and status 1, keeping
    // what it wrote: here reading standard input fails as an allocation would.
    void outOfMemorySaysSo() {
        class FailingInput : public QIODevice {
        public:
            qsizetype served = 0;
            FailingInput() { open(QIODevice::ReadOnly); }
            bool isSequential() const override { return true; }

        protected:
            qint64 readData(char* data, qint64 maxSize) override {
                const QByteArray first("5 feet meters\n");
                if (served == 0 && maxSize >= first.size()) {
                    served = first.size();
                    memcpy(data, first.constData(), size_t(first.size()));
                    return first.size();
                }
                throw std::bad_alloc();
            }
            qint64 writeData(const char*, qint64) override { return -1; }
        };
        FailingInput device;
        QString outText, errText;
        QTextStream in(&device), out(&outText), err(&errText);
        const int code = qx::cli::run({"--convert", "-"}, shipped_.path(), in, out, err);
        out.flush();
        err.flush();
        QCOMPARE(code, 1);
        QCOMPARE(outText, QStringLiteral("1.524\n"));
        QCOMPARE(errText,
                 QStringLiteral("quantix: out of memory: --convert stopped before it was done\n"));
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
            // Longer than any shipped name: a batch line still finds it between blanks.
            const QByteArray longName = QByteArray("rods of ") + QByteArray(200, 'x') + " long";
            user(longName.constData(), longName.constData(), 2);
            // A name holding an escape sequence, as an older database may hold one.
            user("rods\x1b[2J", "rod\x1b[2J", 16.5);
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
        const Run batch = run(dir.path(), {"--convert", "-"},
                              "3 rods of " + QString(200, u'x') + " long inches\n");
        QCOMPARE(batch.err, QString());
        QCOMPARE(batch.out, QStringLiteral("72\n"));
        // Such a name reaches no message as it is: the database's names are escaped too.
        const Run escaped = run(dir.path(), {"--convert", "1", "rod\x1b[2J", "degrees Celsius"});
        QCOMPARE(escaped.code, 1);
        QVERIFY2(escaped.err.contains(QStringLiteral("rods\\u001B[2J")), qPrintable(escaped.err));
        QVERIFY(!escaped.err.contains(QChar(0x1b)));
    }

    // A query as people write it, in one argument or in many: results one a line.
    void answersQueries_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const QStringList& args, const char* expected) {
            QTest::newRow(name) << args << QString::fromUtf8(expected);
        };
        row("one argument", {"5 ft in m"}, "1.524 meters\n");
        row("words", {"60", "mph", "to", "km/h"}, "96.56064 kilometers per hour\n");
        row("negative value", {"-40", "°C", "in", "°F"}, "-40 degrees Fahrenheit\n");
        row("no target", {"100", "°F"},
            "37.7777777777778 degrees Celsius\n310.927777777778 kelvin\n");
        row("the option", {"--query=5 in in cm"}, "12.7 centimeters\n");
        row("a quantity of two parts", {"5'7\" in cm"}, "170.18 centimeters\n");
        row("exact where the data is", {"-17.7", "°C", "to", "°F"}, "0.14 degrees Fahrenheit\n");
        row("each reading of a unit says which it read", {"1 pint in mL"},
            "1 pint (US) = 473.176473 milliliters\n1 pint (US dry) = 550.6104713575 milliliters\n"
            "1 pint (imperial) = 568.26125 milliliters\n");
    }
    void answersQueries() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        const Run r = run(shipped_.path(), args);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, expected);
        QCOMPARE(r.code, 0);
    }

    // A query's number is the one --convert prints for the same value and units: exact
    // where the data is, without the double's noise.
    void queryPrintsAsConvertPrints_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("number");
        const auto row = [](const char* value, const char* from, const char* to,
                            const char* number) {
            QTest::addRow("%s %s in %s", value, from, to)
                << QString::fromUtf8(value) << QString::fromUtf8(from) << QString::fromUtf8(to)
                << QString::fromUtf8(number);
        };
        row("1", "mi", "km", "1.609344");
        row("0.1", "ft", "in", "1.2");
        row("-17.7", "°C", "°F", "0.14");
        row("255.3", "K", "°F", "-0.13");
        row("0.1", "°De", "°De", "0.1");
        row("1 3/4", "mi", "ft", "9240");
        row("100", "°F", "°C", "37.7777777777778");
        // The double nearest to the exact 1/18, not the chain's, whose last digits are spoilt
        // (0.0555555555555571).
        row("32.1", "°F", "°C", "0.0555555555555556");
    }
    void queryPrintsAsConvertPrints() {
        QFETCH(QString, value);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, number);
        const Run convert = run(shipped_.path(), {"--convert", value, from, to});
        QCOMPARE(convert.out, number + u'\n');
        const Run query = run(shipped_.path(), {value + u' ' + from + QStringLiteral(" in ") + to});
        QCOMPARE(query.code, 0);
        QCOMPARE(query.out.section(u' ', 0, 0), number);
    }

    void queryProblems_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no query") << QStringList{"hello", "world"}
                                  << QStringLiteral("quantix: unknown query \"hello world\"\n");
        QTest::newRow("unknown unit") << QStringList{"5", "parsnips", "in", "m"}
                                      << QStringLiteral("quantix: unknown unit \"parsnips\"");
        QTest::newRow("classes") << QStringList{"5 ft in kg"}
                                 << QStringLiteral("are of different classes");
        QTest::newRow("escapes repeated safely")
            << QStringList{"5 ft in \x1b[2J"} << QStringLiteral("\\u001B[2J");
    }
    void queryProblems() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run r = run(shipped_.path(), args);
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!r.err.contains(QChar(0x1b)));
    }

    // Every name a unit is found by, one a line, each once: what the shell completes.
    void listsNames() {
        const Run r = run(shipped_.path(), {"--list-names"});
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        for (const char* name : {"feet", "foot", "ft", "km/h", "metre", "degrees Celsius", "°F"})
            QVERIFY2(lines.contains(QString::fromUtf8(name)), name);
        QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), lines.size());
        QCOMPARE(run(shipped_.path(), {"--list-names", "x"}).code, 2);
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

        // A query answers the same way, and bytes that are no UTF-8 are no query.
        p.start(program, {QStringLiteral("5 ft in m")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("1.524 meters\n"));
        QCOMPARE(p.exitCode(), 0);
        p.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("exec \"$0\" \"$(printf '5 ft in \\377\\300m')\""), program});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(p.readAllStandardOutput().isEmpty());
        QVERIFY(p.readAllStandardError().contains("unknown unit"));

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
