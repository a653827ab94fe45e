// The text of the saved-defaults file: reading its six fields and writing its line; the
// caption a saved default shows on its label and Use button.

#include "engine/defaultcaption.h"
#include "engine/defaultsfile.h"

#include <QTest>

using namespace qx::engine;

// Checks the text form of saved defaults on plain strings: a reader that takes at most six fields
// from a text, a writer that joins six fields into one line, and the caption built from a class
// and two unit names. The reading and caption checks are table-driven, so QTest runs the slot once
// per row of its _data slot. Reader and writer are tied together by a round trip, so a new
// separator or line end has to be made in both.
class TestDefaultsFile : public QObject {
    Q_OBJECT

private slots:
    void fields_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("fields");
        // The constant carries no line end, so the CR LF that defaultsLine writes is added here.
        QTest::newRow("undefined") << kUndefinedDefaults + "\r\n" << QStringList(6, "Undefined");
        QTest::newRow("one line") << "length, feet, meters, Undefined, Undefined, Undefined\r\n"
                                  << QStringList{"length",    "feet",      "meters",
                                                 "Undefined", "Undefined", "Undefined"};
        // A line break ends a field just as a comma does, and the two CRs in a row give no empty
        // field between c and d. The text holds seven fields, so g is dropped.
        QTest::newRow("continued over lines, LF and CR")
            << "a, b\nc\r\rd, e,  f, g" << QStringList{"a", "b", "c", "d", "e", "f"};
        // Blanks are cut in front of a field but kept behind it, so "  a " is read as "a ".
        QTest::newRow("blanks before a field only")
            << "  a ,b  ,  c" << QStringList{"a ", "b  ", "c"};
        // An empty place between commas counts as a field, so x stays third. The empty text of the
        // next row gives no fields at all, not one empty field.
        QTest::newRow("empty fields") << ", ,x" << QStringList{"", "", "x"};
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

    void lineReadsBack() {
        const QStringList six{"temperature", "degrees Celsius", "degrees Fahrenheit",
                              "Length",      "Ångströms",       "feet"};
        const QString line = defaultsLine(six);
        QCOMPARE(line, QStringLiteral("temperature, degrees Celsius, degrees Fahrenheit, Length, "
                                      "Ångströms, feet\r\n"));
        // The round trip holds because no name here contains a comma or begins with a blank; the
        // reader would split or trim such a name.
        QCOMPARE(defaultFields(line), six);
        QCOMPARE(defaultsLine(QStringList(6, "Undefined")), kUndefinedDefaults + "\r\n");
    }

    // A long file costs only its first line.
    void longFile() {
        const QString content = QStringLiteral("a, b, c, d, e, f\r\n") + QString(10'000'000, 'x');
        QCOMPARE(defaultFields(content).size(), 6);
    }

    // Only a name that begins with "degree" is shortened to "° ..."; any other name is
    // shown whole, whichever side it is on.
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
        // The match on "degree" ignores case, and a one-letter output name passes through
        // unchanged.
        QTest::newRow("degrees into a short name") << "temperature"
                                                   << "Degrees Rankine"
                                                   << "K"
                                                   << "\u00b0 Rankine ---> K";
        // Degrees on the output side alone are written out: after kelvin the caption ends in
        // "Degrees Celsius", while the row with degrees on both sides shortens the two.
        QTest::newRow("kelvin into degrees") << "temperature"
                                             << "kelvin"
                                             << "degrees Celsius"
                                             << "Kelvin ---> Degrees Celsius";
        // Undefined names give the single word, without an arrow.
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

QTEST_APPLESS_MAIN(TestDefaultsFile)
#include "tst_defaultsfile.moc"
