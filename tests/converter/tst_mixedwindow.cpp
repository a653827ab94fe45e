// Mixed units in the converter window, on the shipped database: "feet and inches" chosen as
// the input unit takes its parts typed in the input box, as the output unit shows a result
// in its parts; Copy OUTPUT, printing and the exactness label follow. QX_SCREENSHOTS=folder
// saves pictures of the window with a mixed input and with a mixed output.

#include "converter/frmquantix.h"
#include "converter/unitfinder.h"
#include "platform/boundlist.h"
#include "platform/printing.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using qx::test::choose;
using qx::test::ConverterWindow;

class TestMixedUnitsWindow : public QObject, ConverterWindow {
    Q_OBJECT

    void screenshot(const char* name) {
        if (const QString folder = qEnvironmentVariable("QX_SCREENSHOTS"); !folder.isEmpty())
            w->grab().save(folder + u'/' + QLatin1String(name) + QStringLiteral(".png"));
    }

private slots:
    void init() { QVERIFY(open()); }
    void cleanup() {
        qx::platform::setPrintRecorder({});
        close();
    }

    void offeredAndFound() {
        // A unit of its class in both lists, with a definition and the factors of its first part.
        pair(QStringLiteral("feet and inches"), QStringLiteral("centimeters"));
        QCOMPARE(w->dbcInputUnits->text(), QStringLiteral("feet and inches"));
        QVERIFY(w->strUserInputMemo.contains(QStringLiteral("12 inches")));
        QCOMPARE(w->strFactorsText,
                 QStringLiteral("1 foot = 30.48 centimeters\n1 centimeter = 0.032 808 399 feet"));
        QCOMPARE(w->lblInputUnits->text(), QStringLiteral("ft, in"));
        // A screen reader says how the number is typed.
        QTRY_VERIFY(w->txtInputNumber->accessibleDescription().contains(
            QStringLiteral("in feet and inches: its parts ft, in, separated by blanks")));
        for (const char* name : {"yards feet and inches", "pounds and ounces", "stones and pounds",
                                 "hours minutes and seconds", "circ. degrees minutes and seconds",
                                 "gallons and quarts (US)"}) {
            choose(w->dbcOutputUnits, QString::fromUtf8(name));
            QCOMPARE(w->dbcOutputUnits->text(), QString::fromUtf8(name));
        }
    }

    void foundByTheFinder() {
        // Ctrl+F on the To list, words of the name, Enter.
        w->dbcOutputUnits->setFocus();
        QTest::keyClick(w->dbcOutputUnits, Qt::Key_F, Qt::ControlModifier);
        auto* finder =
            w->findChild<qx::converter::UnitFinder*>(QStringLiteral("fraFindOutputUnits"));
        QVERIFY(finder && finder->isVisible());
        QTest::keyClicks(finder->input(), QStringLiteral("pounds ounces"));
        QVERIFY(finder->matches()->count() > 0);
        QTest::keyClick(finder->input(), Qt::Key_Return);
        QCOMPARE(w->dbcOutputUnits->text(), QStringLiteral("pounds and ounces"));
    }

    void typedInParts() {
        pair(QStringLiteral("feet and inches"), QStringLiteral("centimeters"));
        // The parts by blanks, with a fraction of the last; a letter and a second blank are
        // refused as any key that does not fit.
        type(QStringLiteral("5 7  1/2x"));
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("5 7 1/2"));
        QVERIFY(!w->cmdEPlus->isEnabled());
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("171.45"));
        QCOMPARE(w->lblExactness->text(), QStringLiteral("exactly"));
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("5 7 1/2")); // the parts stay
        QCOMPARE(w->lblInputUnits->text(), QStringLiteral("ft, in"));
        screenshot("mixed-input");

        // With the parts' marks.
        w->txtInputNumber->clear();
        type(QStringLiteral("5' 7 1/2\""));
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("5' 7 1/2\""));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("171.45"));

        // Not a quantity of the parts: a problem in the window, no result.
        w->txtInputNumber->clear();
        type(QStringLiteral("5 7 8"));
        convert();
        QVERIFY(w->txtOutput->text().isEmpty());
        QVERIFY(w->lblError->isVisible());
        QVERIFY(w->lblError->text().contains(QStringLiteral("is not written in ft, in")));
    }

    void keysOutsideAMixedUnit() {
        // The separators and marks of the parts only while a mixed unit is chosen.
        pair(QStringLiteral("feet"), QStringLiteral("centimeters"));
        type(QStringLiteral("5 7 1'"));
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("5 71"));
        w->txtInputNumber->clear();
        choose(w->dbcInputUnits, QStringLiteral("feet and inches"));
        type(QStringLiteral("5 7"));
        // Parts left in the box for a unit of one number are no number.
        choose(w->dbcInputUnits, QStringLiteral("feet"));
        convert();
        QVERIFY(w->txtOutput->text().isEmpty());
        QVERIFY(w->lblError->text().contains(QStringLiteral("in parts")));
    }

    void clockTyped() {
        pair(QStringLiteral("hours minutes and seconds"), QStringLiteral("seconds"));
        QCOMPARE(w->lblInputUnits->text(), QStringLiteral("h:min:s"));
        type(QStringLiteral("1:30:15"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("5,415.00"));
    }

    void resultInParts() {
        pair(QStringLiteral("centimeters"), QStringLiteral("feet and inches"));
        type(QStringLiteral("170"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("5 ft 6.93 in"));
        QCOMPARE(w->lblExactness->text(), QStringLiteral("\u2248"));
        screenshot("mixed-output");
        // The decimals of the last part, and the Fraction style.
        click(w->cmdSigDigPlus);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("5 ft 6.929 in"));
        QTest::mouseClick(w->optFraction, Qt::LeftButton);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("5 ft 6 15/16 in"));
        QTest::mouseClick(w->optDecimal, Qt::LeftButton);

        // Copy OUTPUT carries the parts.
        QApplication::clipboard()->clear();
        w->mnuEditCopyOutput->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("5 ft 6.929 in"));

        // A result exactly in parts says so; one that rounds to a whole foot carries. The
        // decimals stay those the user chose.
        w->txtInputNumber->clear();
        type(QStringLiteral("171.45"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("5 ft 7.500 in"));
        QCOMPARE(w->lblExactness->text(), QStringLiteral("exactly"));
        w->txtInputNumber->clear();
        type(QStringLiteral("182.8799"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("6 ft 0.000 in"));
    }

    void printedInParts() {
        QList<qx::platform::PrintRequest> requests;
        qx::platform::setPrintRecorder([&](const qx::platform::PrintRequest& r) {
            requests << r;
            return qx::platform::PrintOutcome::Printed;
        });
        pair(QStringLiteral("feet and inches"), QStringLiteral("yards feet and inches"));
        type(QStringLiteral("5 7 1/2"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("1 yd 2 ft 7.50 in"));
        w->mnuFilePrint->trigger();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].lines.value(4), QStringLiteral("5 ft 7 1/2 in = 1 yd 2 ft 7.50 in"));
    }

    void pastedInParts() {
        pair(QStringLiteral("feet and inches"), QStringLiteral("centimeters"));
        QApplication::clipboard()->setText(QStringLiteral("  5   7 1/2 "));
        w->Edit_Menu_State();
        QVERIFY(w->mnuEditPaste->isEnabled());
        w->mnuEditPaste->trigger();
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("5 7 1/2"));
        // Words are refused with a message; the box keeps its parts.
        QApplication::clipboard()->setText(QStringLiteral("5 ft 7 in"));
        w->mnuEditPaste_Click();
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("5 7 1/2"));
        QCOMPARE(boxes.size(), 1);
    }
};

QTEST_MAIN(TestMixedUnitsWindow)
#include "tst_mixedwindow.moc"
