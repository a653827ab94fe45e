// The real message box (no responder installed): the program's texts carry their own line
// breaks, written for a box wide enough to hold each line, so the box must not break them again.

#include "platform/messagebox.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace qx::platform;

// Opens a real modal message box for each data row and measures it from inside the box's own event
// loop. A zero timer queued before the blocking call reads the label's height and the widths of
// box and screen, then clicks OK so that the call can return. Locals captured by reference carry
// the numbers back to the test function, which judges them once the box is gone.
class tst_messagebox : public QObject {
    Q_OBJECT

private slots:
    void linesAreNotBrokenAgain_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("names message")
            << QStringLiteral(
                   "INPUT UNIT NAME:  'palms' already exists in the database.\r\n\r\nNames "
                   "cannot be duplicated in the database without confusing the conversion\r\n"
                   "calculations, so please rename the highlighted items.  If you wish to "
                   "build\r\na secondary conversion off an existing primary conversion, please "
                   "do so on the\r\n'Secondary Conversion' worksheet.")
            << true;
        QTest::newRow("short") << QStringLiteral("Nothing to convert.") << true;
        QTest::newRow("a line wider than the screen")
            << QStringLiteral("MEASUREMENT CLASS:  '%1' already exists in the database.")
                   .arg(QStringLiteral("very long class name ").repeated(40))
            << false;
    }
    void linesAreNotBrokenAgain() {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        // No text has -1 lines, so a measurement that never ran fails both comparisons below.
        int shownLines = -1, textLines = 0, boxWidth = 0, screenWidth = 0;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Qt gives the text label of its message box this object name.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            const QFontMetrics fm(label->font());
            // Either kind of break counts once, and blank lines are kept: the names message gives
            // six lines.
            const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n")));
            textLines = int(lines.size());
            // The label is as tall as the lines it shows.
            shownLines = (label->height() - label->contentsMargins().top() -
                          label->contentsMargins().bottom() + fm.leading()) /
                         fm.lineSpacing();
            boxWidth = box->width();
            screenWidth = box->screen()->availableGeometry().width();
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(messageBox(nullptr, {QStringLiteral("Problem With Names:"), text,
                                      BoxIcon::Exclamation, BoxButtons::Ok}),
                 BoxAnswer::Ok);
        QVERIFY2(boxWidth <= screenWidth, qPrintable(QString::number(boxWidth)));
        // A line wider than the screen has to wrap, so its label shows more lines than the text
        // holds.
        if (fits)
            QCOMPARE(shownLines, textLines);
        else
            QVERIFY(shownLines > textLines);
    }
};

QTEST_MAIN(tst_messagebox)
#include "tst_messagebox.moc"
