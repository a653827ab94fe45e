// Printing lines on a PDF printer and reading them back with pdftotext.

#include "platform/printing.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace qx::platform;

class tst_printing : public QObject {
    Q_OBJECT

    static QString pdfText(const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    void linesReadBackInOrderAcrossPages() {
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
        PrintRequest request{11, {}};
        for (int i = 1; i <= 150; ++i)
            request.lines << QStringLiteral("line number %1").arg(i);
        request.lines << QString() << QStringLiteral("5 Feet = 1.52 Meters");
        QVERIFY(printOn(printer, request));

        const QString text = pdfText(printer.outputFileName());
        // 150 lines at 11 points do not fit one page: pages are separated by form feeds.
        QVERIFY2(text.count(QLatin1Char('\f')) >= 2, qPrintable(text.left(200)));
        qsizetype at = 0;
        for (int i = 1; i <= 150; ++i) {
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
        setPrintRecorder([&](const PrintRequest& r) {
            seen = r;
            return PrintOutcome::Cancelled;
        });
        QCOMPARE(printText(nullptr, {12, {QStringLiteral("a"), QStringLiteral("b")}}),
                 PrintOutcome::Cancelled);
        setPrintRecorder({});
        QCOMPARE(seen.points, 12.0);
        QCOMPARE(seen.lines, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }
};

QTEST_MAIN(tst_printing)
#include "tst_printing.moc"
