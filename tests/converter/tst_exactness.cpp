// The exactness of the result beside the output box, driven as a user does: lblExactness
// says "exactly" only while the box shows the exact value, its tooltip and the box's
// description give the exact value, and Edit > Copy Exact Value copies it as --exact prints it.

#include "support/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>

using qx::test::ConverterWindow;

class TestExactness : public QObject {
    Q_OBJECT

    ConverterWindow cw;

    void converted(const QString& in, const QString& out, const QString& number) {
        cw.pair(in, out);
        cw.type(number);
        cw.convert();
        QVERIFY(!cw.w->txtOutput->text().isEmpty());
    }
    QString label() const { return cw.w->lblExactness->text(); }

private slots:
    void init() {
        QApplication::clipboard()->clear();
        QVERIFY(cw.open());
    }
    void cleanup() { cw.close(); }

    void results_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("exact"); // the tooltip
        QTest::newRow("a tenth of a foot") << "feet"
                                           << "inches"
                                           << "1/10"
                                           << "exactly"
                                           << "exactly 1.2";
        QTest::newRow("mixed number") << "feet"
                                      << "inches"
                                      << "1 3/4"
                                      << "exactly"
                                      << "exactly 21";
        QTest::newRow("shown rounded") << "inches"
                                       << "feet"
                                       << "1"
                                       << "\u2248"
                                       << "exactly 1/12 = 0.08(3)";
        QTest::newRow("pi") << "revolutions"
                            << "radians"
                            << "1"
                            << "\u2248"
                            << "\u2248 6.28318530717958647692528676656";
        QTest::newRow("slope of 45 degrees") << "circ. degrees"
                                             << "% (slope)"
                                             << "45"
                                             << "exactly"
                                             << "exactly 100";
    }
    void results() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(QString, number);
        QFETCH(QString, label);
        QFETCH(QString, exact);
        converted(in, out, number);
        QCOMPARE(this->label(), label);
        QCOMPARE(cw.w->lblExactness->toolTip(), exact);
        // The description follows once the handler has finished.
        QTRY_VERIFY2(cw.w->txtOutput->accessibleDescription().endsWith(
                         QStringLiteral("Exact value: ") + exact),
                     qPrintable(cw.w->txtOutput->accessibleDescription()));
        cw.w->Edit_Menu_State();
        QVERIFY(cw.w->mnuEditCopyExact->isEnabled());
        cw.w->mnuEditCopyExact->trigger();
        QCOMPARE(QApplication::clipboard()->text(), exact);
    }

    // The label follows the decimals shown: fewer decimals than the value has is a rounding.
    void followsTheDecimalsShown() {
        converted(QStringLiteral("miles"), QStringLiteral("kilometers"),
                  QStringLiteral("1.000000"));
        QCOMPARE(cw.w->txtOutput->text(), QStringLiteral("1.609344"));
        QCOMPARE(label(), QStringLiteral("exactly"));
        QTest::mouseClick(cw.w->cmdSigDigMinus, Qt::LeftButton);
        QCOMPARE(cw.w->txtOutput->text(), QStringLiteral("1.60934"));
        QCOMPARE(label(), QStringLiteral("\u2248"));
        QCOMPARE(cw.w->lblExactness->toolTip(), QStringLiteral("exactly 1.609344"));
    }

    // The output box's own text and formatting stay as they were.
    void outputBoxUnchanged() {
        converted(QStringLiteral("feet"), QStringLiteral("feet"), QStringLiteral("1234.5"));
        QVERIFY2(cw.w->txtOutput->text().startsWith(QStringLiteral("1,234.5")),
                 qPrintable(cw.w->txtOutput->text()));
        QCOMPARE(label(), QStringLiteral("exactly"));
    }

    void goneWithTheResult() {
        converted(QStringLiteral("feet"), QStringLiteral("inches"), QStringLiteral("2"));
        QCOMPARE(label(), QStringLiteral("exactly"));
        QTest::mouseClick(cw.w->cmdClear, Qt::LeftButton);
        QVERIFY(label().isEmpty());
        QVERIFY(cw.w->lblExactness->toolTip().isEmpty());
        cw.w->Edit_Menu_State();
        QVERIFY(!cw.w->mnuEditCopyExact->isEnabled());
        // A result typed over by hand is no computed result.
        converted(QStringLiteral("feet"), QStringLiteral("inches"), QStringLiteral("2"));
        cw.w->txtOutput->setText(QStringLiteral("25"));
        QCOMPARE(label(), QStringLiteral("\u2248"));
        cw.w->Edit_Menu_State();
        QVERIFY(!cw.w->mnuEditCopyExact->isEnabled());
    }
};

QTEST_MAIN(TestExactness)
#include "tst_exactness.moc"
