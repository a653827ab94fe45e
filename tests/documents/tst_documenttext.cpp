// Breaking a document's lines for printing: at the last blank or dash among a long line's
// first 81 characters, or after its 80th character when there is none.

#include "engine/documenttext.h"

#include <QtTest>

using qx::engine::Wrap_Document_Text;

namespace {
// Repeats a short piece of text, so that the rows below show their line lengths as numbers.
QString rep(const char* s, int times) {
    return QString::fromLatin1(s).repeated(times);
}
const QString crlf = QStringLiteral("\r\n");
} // namespace

// Each row gives a text and its exact wrapped form, both with CR LF between lines.
class tst_documenttext : public QObject {
    Q_OBJECT

private slots:
    void wrap_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wrapped");
        const QString word = QStringLiteral("abcdefghi "); // ten characters
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("short lines unchanged") << "first line" + crlf + "second"
                                               << "first line" + crlf + "second";
        QTest::newRow("79 characters unchanged")
            << rep("a", 39) + " " + rep("b", 39) << rep("a", 39) + " " + rep("b", 39);
        // 39 + 1 + 40 = 80 characters, one more than the row above, and the line is broken at its
        // blank. A line of 80 without a blank or dash stays whole, as a later row shows.
        QTest::newRow("80 characters broken at the last blank")
            << rep("a", 39) + " " + rep("b", 40) << rep("a", 39) + " " + crlf + rep("b", 40);
        // The 80th character is a blank and the 81st is not, so 80 are split off. The 120 left
        // over give another 80 and a last line of 40.
        QTest::newRow("200 characters give three lines")
            << word.repeated(20)
            << word.repeated(8) + crlf + word.repeated(8) + crlf + word.repeated(4);
        QTest::newRow("broken after a dash")
            << rep("a", 75) + "-" + rep("b", 20) << rep("a", 75) + "-" + crlf + rep("b", 20);
        // The blank stays on the first line and makes it 81 long, the greatest length a line can
        // reach.
        QTest::newRow("blank as the 81st character")
            << rep("a", 80) + " " + rep("b", 10) << rep("a", 80) + " " + crlf + rep("b", 10);
        // The blank is the 82nd character, so the line is cut after 80 and "a b" is left.
        QTest::newRow("blank beyond the 81st character is not used")
            << rep("a", 81) + " b" << rep("a", 80) + crlf + "a b";
        QTest::newRow("no blank: broken after 80")
            << rep("x", 200) << rep("x", 80) + crlf + rep("x", 80) + crlf + rep("x", 40);
        QTest::newRow("no blank, exactly 80, fits")
            << rep("x", 80) + crlf + "y" << rep("x", 80) + crlf + "y";
        // A blank in first place counts too: the first line is that blank alone, and the 100
        // letters then split into 80 and 20.
        QTest::newRow("a blank only at the start")
            << " " + rep("x", 100) << " " + crlf + rep("x", 80) + crlf + rep("x", 20);
        QTest::newRow("only the long line of several is broken")
            << "short" + crlf + word.repeated(9) + crlf + "end"
            << "short" + crlf + word.repeated(8) + crlf + word + crlf + "end";
        QTest::newRow("last line without a break after it")
            << "short" + crlf + word.repeated(12)
            << "short" + crlf + word.repeated(8) + crlf + word.repeated(4);
        QTest::newRow("lines already short are left alone")
            << rep("c", 60) + crlf + rep("c", 60) + crlf
            << rep("c", 60) + crlf + rep("c", 60) + crlf;
    }

    // Besides the exact result, each line is held to 81 characters: 80 plus a blank or dash at
    // which it was broken.
    void wrap() {
        QFETCH(QString, text);
        QFETCH(QString, wrapped);
        const QString result = Wrap_Document_Text(text);
        QCOMPARE(result, wrapped);
        for (const QString& line : result.split(crlf))
            QVERIFY2(line.size() <= 81, qPrintable(line));
    }
};

QTEST_MAIN(tst_documenttext)
#include "tst_documenttext.moc"
