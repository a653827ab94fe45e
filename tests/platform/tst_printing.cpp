// Printing lines on a PDF printer and reading them back with pdftotext.

#include "platform/printing.h"
#include "support/pdftext.h"

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace qx::platform;

// Checks how a line is broken to a width and how whole print requests come out, by printing to PDF
// files in a temporary folder and reading them back through the external pdftotext program.
// fitToWidth is tested alone, with a made-up measure; the print tests then send requests through
// printOn and compare word edges with the page width, or the order of lines across pages. Tests
// that read a PDF back skip themselves when pdftotext is not found. The recorder test needs no
// printer, but must take its callback out again.
class tst_printing : public QObject {
    Q_OBJECT

    struct Word {
        QString text;
        double xMax;
    };
    // The page width and every word with its right edge (points), from pdftotext -bbox.
    static QList<Word> pdfWords(const QString& pdf, double* pageWidth) {
        QProcess p;
        // The last dash sends the result to standard output, so no second file is needed.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        // Without a match the captured text is empty and the width becomes 0, which the caller's
        // range check refuses.
        static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
        *pageWidth = page.match(html).captured(1).toDouble();
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" "
                           "yMax=\"[0-9.]+\">([^<]*)</word>"));
        QList<Word> words;
        // Matches come in the order of the output, which the caller relies on when it compares the
        // sequence of words.
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            words << Word{m.captured(2).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                          m.captured(1).toDouble()};
        }
        return words;
    }

private slots:
    // Breaking a line to a width, measured here as one unit a character.
    void fitToWidth_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "short line" << 20 << QStringList{"short line"};
        QTest::newRow("exactly the width") << "abcde fghi" << 10 << QStringList{"abcde fghi"};
        QTest::newRow("empty") << "" << 10 << QStringList{""};
        // The blank stays with the piece before it: "one two " takes 8 of the 9 units, and "three"
        // no longer fits behind it.
        QTest::newRow("at the last blank")
            << "one two three four" << 9 << QStringList{"one two ", "three ", "four"};
        // The first 8 characters are "well-kno"; they hold no blank, so the break falls after the
        // dash.
        QTest::newRow("after a dash")
            << "well-known words" << 8 << QStringList{"well-", "known ", "words"};
        // 26 letters at width 10 give pieces of 10, 10 and 6.
        QTest::newRow("no blank: where the width ends")
            << "abcdefghijklmnopqrstuvwxyz" << 10
            << QStringList{"abcdefghij", "klmnopqrst", "uvwxyz"};
        // A piece takes at least one character even at width 0, otherwise the breaking could never
        // end.
        QTest::newRow("narrower than one character") << "abc" << 0 << QStringList{"a", "b", "c"};
    }
    void fitToWidth() {
        QFETCH(QString, line);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        const auto measure = [](const QString& text) { return qreal(text.size()); };
        // Qualified, because this slot has the same name and would hide the function under test.
        QCOMPARE(qx::platform::fitToWidth(line, width, measure), lines);
        // Joined again, the pieces must give the line back: a break neither drops nor adds a
        // character.
        QCOMPARE(lines.join(QString()), line);
    }

    // A line longer than the page is continued on the next printed line, never cut off at
    // the page's edge.
    void longLinesFitThePage() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("wide.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        const QString conversion = QStringLiteral(
            "1234567890.12345 Thousand cubic feet (Mcf) per hour = 12,345,678,901.2345 Million "
            "gallons (imperial) per day");
        // No blank and no dash, so this line can be broken only where the width ends.
        const QString unbroken(150, QLatin1Char('W'));
        // The first line is a single blank; it yields no word, so the words read back begin with
        // the conversion.
        PrintRequest request{12,
                             {QStringLiteral(" "), conversion, unbroken, QStringLiteral("end")}};
        QVERIFY(printOn(printer, request));
        double pageWidth = 0;
        const QList<Word> words = pdfWords(printer.outputFileName(), &pageWidth);
        // A4 is 210 mm wide, about 595 points, which confirms the unit of the edges compared
        // below.
        QVERIFY(pageWidth > 500 && pageWidth < 600);
        QStringList seen;
        for (const Word& w : words) {
            QVERIFY2(
                w.xMax <= pageWidth,
                qPrintable(
                    QStringLiteral("%1 ends at %2 of %3").arg(w.text).arg(w.xMax).arg(pageWidth)));
            seen << w.text;
        }
        // Every word is printed, in order; the long run of letters over several lines.
        const QStringList expected = conversion.split(QLatin1Char(' '));
        QCOMPARE(seen.mid(0, expected.size()), expected);
        // What stands between the conversion and the closing "end" are the pieces of the letter
        // run.
        QCOMPARE(seen.mid(expected.size(), seen.size() - expected.size() - 1).join(QString()),
                 unbroken);
        // An unbroken run and "end" would add exactly two words; more than two prove that the run
        // was broken.
        QVERIFY(seen.size() > expected.size() + 2);
        QCOMPARE(seen.last(), QStringLiteral("end"));
    }

    void linesReadBackInOrderAcrossPages() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
        PrintRequest request{11, {}};
        for (int i = 1; i <= 150; ++i)
            request.lines << QStringLiteral("line number %1").arg(i);
        request.lines << QString() << QStringLiteral("5 Feet = 1.52 Meters");
        QVERIFY(printOn(printer, request));

        const QString text = qx::test::pdfText(printer.outputFileName());
        // 150 lines at 11 points do not fit one page: pages are separated by form feeds.
        QVERIFY2(text.count(QLatin1Char('\f')) >= 2, qPrintable(text.left(200)));
        qsizetype at = 0;
        for (int i = 1; i <= 150; ++i) {
            // Searching on from the last hit makes a line printed too early count as missing, and
            // the line break in the pattern keeps "line number 1" from matching "line number 10".
            at = text.indexOf(QStringLiteral("line number %1\n").arg(i), at);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("line %1 missing or out of order").arg(i)));
        }
        QVERIFY(text.contains(QStringLiteral("5 Feet = 1.52 Meters")));
    }

    void unwritableFileFails() {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/nonexistent-folder/out.pdf"));
        QVERIFY(!printOn(printer, {12, {QStringLiteral("text")}}));
    }

    void recorderReceivesRequest() {
        PrintRequest seen;
        // What the recorder returns becomes the result of printText.
        setPrintRecorder([&](const PrintRequest& r) {
            seen = r;
            return PrintOutcome::Cancelled;
        });
        QCOMPARE(printText(nullptr, {12, {QStringLiteral("a"), QStringLiteral("b")}}),
                 PrintOutcome::Cancelled);
        // The recorder refers to a local variable of this function, so it must be gone before the
        // function returns.
        setPrintRecorder({});
        QCOMPARE(seen.points, 12.0);
        QCOMPARE(seen.lines, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }
};

QTEST_MAIN(tst_printing)
#include "tst_printing.moc"
