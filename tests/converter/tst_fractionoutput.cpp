// The Fraction output style in the converter window: the option and its denominators, the
// decimal controls stepping the denominator, the way back to Decimal, and the names a screen
// reader announces. QX_SCREENSHOTS=folder saves a picture of the window with a fraction shown.

#include "converter/frmquantix.h"
#include "support/windowfixture.h"

#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QtTest>

using qx::test::choose;
using qx::test::ConverterWindow;

class TestFractionOutput : public QObject, ConverterWindow {
    Q_OBJECT

private slots:
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    void showsAndStepsAFraction() {
        pair(QStringLiteral("centimeters"), QStringLiteral("inches"));
        type(QStringLiteral("170"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("66.93"));
        QVERIFY(!w->cboDenominator->isVisible());

        QTest::mouseClick(w->optFraction, Qt::LeftButton);
        QVERIFY(w->optFraction->isChecked());
        QCOMPARE(w->txtOutput->text(), QStringLiteral("66 15/16"));
        QVERIFY(w->cboDenominator->isVisible());
        QCOMPARE(w->cboDenominator->currentText(), QStringLiteral("16"));
        QCOMPARE(w->txtOutput->toolTip(),
                 QStringLiteral("66 15/16 is 0.0084 more than the result"));
        QCOMPARE(w->txtOutput->accessibleDescription(), w->txtOutput->toolTip());
        if (const QString folder = qEnvironmentVariable("QX_SCREENSHOTS"); !folder.isEmpty())
            w->grab().save(folder + QStringLiteral("/fraction-output.png"));

        // Increase and Decrease Decimal step the denominator, and the list follows.
        click(w->cmdSigDigPlus);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("66 15/16")); // 30/32
        QCOMPARE(w->cboDenominator->currentText(), QStringLiteral("32"));
        click(w->cmdSigDigPlus);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("66 59/64"));
        click(w->cmdSigDigPlus);
        QCOMPARE(w->cboDenominator->currentText(), QStringLiteral("128"));
        QVERIFY(!w->cmdSigDigPlus->isEnabled());
        QCOMPARE(w->focusWidget(), w->cmdSigDigMinus);
        click(w->cmdSigDigMinus);
        QCOMPARE(w->cboDenominator->currentText(), QStringLiteral("64"));

        // A denominator chosen in the list re-shows the result.
        choose(w->cboDenominator, QStringLiteral("8"));
        QCOMPARE(w->txtOutput->text(), QStringLiteral("66 7/8"));

        // A new conversion keeps the style.
        w->txtInputNumber->clear();
        type(QStringLiteral("2.54"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("1"));
        QVERIFY(w->txtOutput->toolTip().isEmpty());

        // Decimal again: the decimals the result had, and no list.
        QTest::mouseClick(w->optDecimal, Qt::LeftButton);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("1.00"));
        QVERIFY(!w->cboDenominator->isVisible());
    }

    void reachedFromTheKeyboard() {
        pair(QStringLiteral("millimeters"), QStringLiteral("inches"));
        type(QStringLiteral("10"));
        convert();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(w->optFraction->isChecked()); // an access key clicks after a moment
        QTRY_COMPARE(w->txtOutput->text(), QStringLiteral("3/8"));
        // The list follows the option in the tab order and takes the arrow keys.
        w->optFraction->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->cboDenominator);
        QTest::keyClick(w->cboDenominator, Qt::Key_Down);
        QCOMPARE(w->cboDenominator->currentText(), QStringLiteral("32"));
        QCOMPARE(w->txtOutput->text(), QStringLiteral("13/32"));
    }

    // A saved default remembers the style it was saved in, across a restart; one saved in
    // the automatic style leaves the style as it is.
    void defaultsRememberTheStyle() {
        pair(QStringLiteral("centimeters"), QStringLiteral("inches"));
        QTest::mouseClick(w->optFraction, Qt::LeftButton);
        choose(w->cboDenominator, QStringLiteral("32"));
        click(w->cmdSaveOne);
        QFile file(dir->filePath(QStringLiteral("conv_def.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(file.readAll()),
                 QStringLiteral("length, centimeters, inches, Undefined, Undefined, Undefined, "
                                "fraction 32, Undefined\r\n"));
        file.close();

        QVERIFY(reopen());
        QVERIFY(w->optDecimal->isChecked());
        click(w->cmdUseDefOne);
        QVERIFY(w->optFraction->isChecked());
        QCOMPARE(w->cboDenominator->currentText(), QStringLiteral("32"));
        type(QStringLiteral("170"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("66 15/16"));

        // Slot #2 saved while Scientific is chosen, then used while Fraction is.
        pair(QStringLiteral("feet"), QStringLiteral("meters"));
        QTest::mouseClick(w->optScientific, Qt::LeftButton);
        click(w->cmdSaveTwo);
        click(w->cmdUseDefOne);
        QVERIFY(w->optFraction->isChecked());
        click(w->cmdUseDefTwo);
        QVERIFY(w->optScientific->isChecked());
        QVERIFY(!w->cboDenominator->isVisible());
    }

    void namedForAScreenReader() {
        QCOMPARE(w->optFraction->objectName(), QStringLiteral("optFraction"));
        QCOMPARE(w->cboDenominator->objectName(), QStringLiteral("cboDenominator"));
        QCOMPARE(w->optFraction->text().remove(QLatin1Char('&')), QStringLiteral("Fraction"));
        QCOMPARE(w->cboDenominator->accessibleName(),
                 QStringLiteral("Denominator of the fraction"));
        QStringList items;
        for (int i = 0; i < w->cboDenominator->count(); ++i)
            items << w->cboDenominator->itemText(i);
        QCOMPARE(items, QStringList({"2", "4", "8", "16", "32", "64", "128"}));
    }
};

QTEST_MAIN(TestFractionOutput)
#include "tst_fractionoutput.moc"
