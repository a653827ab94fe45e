// The text of the saved-defaults file: reading its six fields and writing its line; the
// caption a saved default shows on its label and Use button.

#include "engine/defaultcaption.h"
#include "engine/defaultsfile.h"

#include <QTest>

using namespace qx::engine;

// Each table feeds the slot of the same name without _data. Reading and writing are checked
// against each other: the field and style texts are parsed, and then the written form is compared
// as well, so a change to the format has to be made on both sides.
class TestDefaultsFile : public QObject {
    Q_OBJECT

private slots:
    void fields_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("fields");
        // The same constant plus line end is what defaultsLine() must write for six undefined
        // fields, as lineReadsBack() checks.
        QTest::newRow("undefined") << kUndefinedDefaults + "\r\n" << QStringList(6, "Undefined");
        QTest::newRow("one line") << "length, feet, meters, Undefined, Undefined, Undefined\r\n"
                                  << QStringList{"length",    "feet",      "meters",
                                                 "Undefined", "Undefined", "Undefined"};
        // A line break separates fields as a comma does, but a run of breaks counts once: the two
        // CRs between c and d make no empty field. The g would be a seventh field and is dropped.
        QTest::newRow("continued over lines, LF and CR")
            << "a, b\nc\r\rd, e,  f, g" << QStringList{"a", "b", "c", "d", "e", "f"};
        // Blanks after a name belong to the field, so "a " and "b  " keep theirs while the blanks
        // in front of a and c go.
        QTest::newRow("blanks before a field only")
            << "  a ,b  ,  c" << QStringList{"a ", "b  ", "c"};
        // Unlike repeated line breaks, each comma ends a field, even one that is empty or blank.
        QTest::newRow("empty fields") << ", ,x" << QStringList{"", "", "x"};
        // Empty content gives an empty list, not a list with one empty field.
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("seventh field ignored")
            << "1,2,3,4,5,6,7,8" << QStringList{"1", "2", "3", "4", "5", "6"};
        QTest::newRow("quotes stay") << "\"a\", b" << QStringList{"\"a\"", "b"};
    }
    void fields() {
        QFETCH(QString, content);
        QFETCH(QStringList, fields);
        QCOMPARE(defaultFields(content), fields);
    }

    // Writing and reading must be inverse for six fields, including capitals and letters beyond
    // ASCII. The names here hold no comma or line break, which would split them on reading.
    void lineReadsBack() {
        const QStringList six{"temperature", "degrees Celsius", "degrees Fahrenheit",
                              "Length",      "Ångströms",       "feet"};
        const QString line = defaultsLine(six);
        QCOMPARE(line, QStringLiteral("temperature, degrees Celsius, degrees Fahrenheit, Length, "
                                      "Ångströms, feet\r\n"));
        QCOMPARE(defaultFields(line), six);
        QCOMPARE(defaultsLine(QStringList(6, "Undefined")), kUndefinedDefaults + "\r\n");
    }

    // A long file costs only its first line.
    void longFile() {
        // The ten million letters come after the line break and after the sixth field, so they
        // must not appear in the result.
        const QString content = QStringLiteral("a, b, c, d, e, f\r\n") + QString(10'000'000, 'x');
        QCOMPARE(defaultFields(content).size(), 6);
    }

    // Only a name that begins with "degree" is shortened to "° ..."; any other name is
    // shown whole, whichever side it is on.
    // The styles saved with the defaults follow the sixth field on its line; a file without
    // them, or a reader of six fields, is not disturbed by them.
    void styles_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("styles");
        // Rows append to this common start. The third field must be "inches" in each row, because
        // styles() checks that field for the whole table.
        const QString six = QStringLiteral("length, feet, inches, Undefined, Undefined, Undefined");
        QTest::newRow("none") << six + "\r\n" << QStringList{};
        // "Undefined" is returned as a text like any other; giving it a meaning is left to
        // savedStyle().
        QTest::newRow("two") << six + ", fraction 32, Undefined\r\n"
                             << QStringList{"fraction 32", "Undefined"};
        QTest::newRow("one") << six + ", scientific" << QStringList{"scientific"};
        // The line break after the sixth field ends the search, so the next line is not taken for
        // styles.
        QTest::newRow("not from the next line") << six + "\r\nfraction 8, decimal\r\n"
                                                << QStringList{};
        // What counts is the line on which the sixth field stands, here the second, not the first
        // line of the content.
        QTest::newRow("fields over two lines")
            << "length, feet\r\ninches, Undefined, Undefined, Undefined, decimal\r\n"
            << QStringList{"decimal"};
    }
    void styles() {
        QFETCH(QString, content);
        QFETCH(QStringList, styles);
        QCOMPARE(defaultStyles(content), styles);
        // The same content also goes through the six-field reader, to show that trailing styles
        // neither add a field nor shift one.
        QCOMPARE(defaultFields(content).size(), 6);
        QCOMPARE(defaultFields(content).value(2), QStringLiteral("inches"));
    }
    // Columns are the text read, the style and denominator expected from it, and the text written
    // back. The last can differ from the first, since writing normalizes.
    void styleTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<QString>("written");
        // The style travels as an int, so OutputStyle needs no meta-type registration. The text
        // also serves as the row's name.
        const auto row = [](const char* text, OutputStyle style, int denominator,
                            const char* written) {
            QTest::newRow(text) << QString::fromUtf8(text) << int(style) << denominator
                                << QString::fromUtf8(written);
        };
        row("decimal", OutputStyle::Decimal, 16, "decimal");
        // Reading ignores case; writing gives lower case.
        row("Scientific", OutputStyle::Scientific, 16, "scientific");
        row("fraction 64", OutputStyle::Fraction, 64, "fraction 64");
        // A denominator that is not accepted makes the whole style undefined, and the denominator
        // then reads 16, the same as for styles that have none.
        row("fraction 3", OutputStyle::Undefined, 16, "Undefined");
        row("fraction x", OutputStyle::Undefined, 16, "Undefined");
        row("Undefined", OutputStyle::Undefined, 16, "Undefined");
        // An empty text reads as undefined and is written as "Undefined", not as an empty text
        // again.
        row("", OutputStyle::Undefined, 16, "Undefined");
    }
    void styleTexts() {
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(int, denominator);
        QFETCH(QString, written);
        const SavedStyle s = savedStyle(text);
        QCOMPARE(int(s.style), style);
        QCOMPARE(s.denominator, denominator);
        QCOMPARE(savedStyleText(s), written);
    }

    // Names are shown with a capital first letter, joined by an arrow. The rows also fix how the
    // two sides depend on each other: the output loses its "degrees" when the input has it too,
    // but not after kelvin.
    void caption_data() {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("caption");
        QTest::newRow("plain names") << "length"
                                     << "feet"
                                     << "meters"
                                     << "Feet ---> Meters";
        QTest::newRow("degrees both sides") << "temperature"
                                            << "degrees Celsius"
                                            << "degrees Fahrenheit"
                                            << "\u00b0 Celsius ---> \u00b0 Fahrenheit";
        QTest::newRow("degrees into kelvin") << "temperature"
                                             << "degrees Celsius"
                                             << "kelvin"
                                             << "\u00b0 Celsius ---> Kelvin";
        // The match on "degrees" ignores case, and an output name of a single letter passes
        // through unchanged.
        QTest::newRow("degrees into a short name") << "temperature"
                                                   << "Degrees Rankine"
                                                   << "K"
                                                   << "\u00b0 Rankine ---> K";
        // With kelvin as the input, the output keeps its word: "Degrees Celsius", not the degree
        // sign.
        QTest::newRow("kelvin into degrees") << "temperature"
                                             << "kelvin"
                                             << "degrees Celsius"
                                             << "Kelvin ---> Degrees Celsius";
        // An undefined default shows the single word, without an arrow or a second name.
        QTest::newRow("undefined") << "Undefined"
                                   << "Undefined"
                                   << "Undefined"
                                   << "Undefined";
    }
    void caption() {
        QFETCH(QString, cls);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, caption);
        QCOMPARE(defaultCaption(cls, input, output), caption);
    }
};

// No application object is created, so these tests must not come to depend on one.
QTEST_APPLESS_MAIN(TestDefaultsFile)
#include "tst_defaultsfile.moc"
