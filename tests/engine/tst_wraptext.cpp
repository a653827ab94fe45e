// Line breaking of unit comments for the printed page.

#include "engine/wraptext.h"

#include <QRandomGenerator>
#include <QTest>

using qx::engine::Wrap_Print_Text;

namespace {

QString words(int count, const QString& word) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << word;
    return list.join(QLatin1Char(' '));
}

} // namespace

class TestWrapText : public QObject {
    Q_OBJECT

private slots:
    void wrap_data();
    void wrap();
    void keepsEveryCharacter();
};

void TestWrapText::wrap_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty") << QString() << QStringList{QString()};
    const QString seventy(70, QLatin1Char('x'));
    QTest::newRow("70 characters stay one line") << seventy << QStringList{seventy};

    // 71 characters: the last blank at or before position 70 is at 66.
    const QString s71 = QString(65, QLatin1Char('a')) + QStringLiteral(" bbbbb");
    QTest::newRow("71 characters")
        << s71
        << QStringList{QString(65, QLatin1Char('a')) + QLatin1Char(' '), QStringLiteral("bbbbb")};

    // 150 characters of nine-letter words: blanks at 10, 20, ..., 140. The first break comes
    // after the blank at 70; the second search starts at 138 of the text (140 counting the
    // first break) and breaks after the blank at 130.
    const QString s150 = words(15, QStringLiteral("abcdefghi")) + QLatin1Char('j');
    QTest::newRow("150 characters with blanks")
        << s150
        << QStringList{words(7, QStringLiteral("abcdefghi")) + QLatin1Char(' '),
                       words(6, QStringLiteral("abcdefghi")) + QLatin1Char(' '),
                       QStringLiteral("abcdefghi abcdefghij")};

    // A dash is a place to break too, and stays at the end of its line.
    const QString dashed =
        QString(60, QLatin1Char('a')) + QStringLiteral("-") + QString(20, QLatin1Char('b'));
    QTest::newRow("dash") << dashed
                          << QStringList{QString(60, QLatin1Char('a')) + QLatin1Char('-'),
                                         QString(20, QLatin1Char('b'))};

    // A run without blanks is broken at the 70th position; the next lines hold 68.
    const QString run(200, QLatin1Char('z'));
    QTest::newRow("200-character run")
        << run << QStringList{run.left(70), run.mid(70, 68), run.mid(138)};

    // A short word, then a long run: the run is broken within its own line, never before it.
    const QString mixed = QStringLiteral("word ") + QString(100, QLatin1Char('r'));
    QTest::newRow("word then run")
        << mixed
        << QStringList{QStringLiteral("word "), QString(68, QLatin1Char('r')),
                       QString(32, QLatin1Char('r'))};
}

void TestWrapText::wrap() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(Wrap_Print_Text(text).split(QStringLiteral("\r\n")), lines);
}

// Whatever the text, wrapping only inserts breaks, every line fits in 70 characters, and
// it ends (texts of blanks, dashes and runs in random mixes).
void TestWrapText::keepsEveryCharacter() {
    QRandomGenerator rng(20261215);
    const QString alphabet = QStringLiteral("abc   -xyzXYZ0123456789");
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int length = int(rng.bounded(400));
        const bool longRuns = rng.bounded(2) == 1;
        for (int i = 0; i < length; ++i)
            text += longRuns && rng.bounded(60) != 0 ? QLatin1Char('q')
                                                     : alphabet[int(rng.bounded(alphabet.size()))];
        const QString wrapped = Wrap_Print_Text(text);
        QCOMPARE(QString(wrapped).remove(QStringLiteral("\r\n")), text);
        const QStringList lines = wrapped.split(QStringLiteral("\r\n"));
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 70, qPrintable(text));
        // Every line but the first holds at most 68, the breaks counting towards the 70.
        for (qsizetype i = 1; i + 1 < lines.size(); ++i)
            QVERIFY2(lines[i].size() <= 68, qPrintable(text));
    }
}

QTEST_APPLESS_MAIN(TestWrapText)
#include "tst_wraptext.moc"
