// The definition windows driven as a user does: the input-unit and output-unit windows
// following the converter window's lists, and the general window with its type-ahead list;
// copying, printing (also onto a PDF read back with pdftotext), closing and resizing.

#include "converter/frmquantix.h"
#include "database/connection.h"
#include "database/statements.h"
#include "definitions/frmgendefinition.h"
#include "definitions/frmunitdefinition.h"
#include "engine/wraptext.h"
#include "platform/boundlist.h"
#include "platform/messagebox.h"
#include "platform/printing.h"
#include "platform/singlewindow.h"
#include "support/choose.h"
#include "support/fixturedb.h"
#include "support/pdftext.h"
#include "support/windowfixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

using qx::definitions::frmGenDefinition;
using qx::definitions::frmInDefinition;
using qx::definitions::frmOutDefinition;
using qx::definitions::frmUnitDefinition;
using qx::platform::BoundList;
using qx::platform::PrintOutcome;
using qx::platform::PrintRequest;
using qx::test::choose;
using qx::test::ConverterWindow;

// The test drives the converter window of its fixture.
class TestDefinitions : public QObject, ConverterWindow {
    Q_OBJECT

    QList<PrintRequest> printed;

    // The window's open instance (a closed one waits for deletion and does not count).
    template <typename Window> Window* open() const { return qx::platform::openWindow<Window>(*w); }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static QStringList lines(const QPlainTextEdit* box) {
        return box->toPlainText().split(QLatin1Char('\n'));
    }

private slots:
    void init() {
        printed.clear();
        qx::platform::setPrintRecorder([this](const PrintRequest& r) {
            printed << r;
            return PrintOutcome::Printed;
        });
        QVERIFY(ConverterWindow::open());
    }
    void cleanup() {
        w.reset();
        settle();
        close();
        qx::platform::setPrintRecorder({});
    }

    void inputWindowWithNoUnitChosen() {
        w->mnuHelpDefInput->trigger();
        auto* d = open<frmInDefinition>();
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->objectName(), QStringLiteral("frmInDefinition"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Definition of Input Units:  Units Undefined"));
        QCOMPARE(d->txtInDefinition->objectName(), QStringLiteral("txtInDefinition"));
        QCOMPARE(d->txtInDefinition->toPlainText(), QStringLiteral("No Input Units selected..."));
        QVERIFY(!d->cmdCopy->isEnabled());
        QVERIFY(!d->cmdPrint->isEnabled());
        QVERIFY(d->cmdOK->isEnabled());
        QVERIFY(w->booInDefBox);
        // The comments were handed in by reference: the caller's variable holds the text.
        QCOMPARE(w->strUserInputMemo, QStringLiteral("No Input Units selected..."));
        // Opening it again brings the same window forward.
        w->mnuHelpDefInput->trigger();
        QCOMPARE(w->findChildren<frmInDefinition*>().size(), 1);
    }

    void choosingFollowsTheList() {
        w->mnuHelpDefInput->trigger();
        auto* d = open<frmInDefinition>();
        QVERIFY(d);
        choose(w->dbcInputUnits, QStringLiteral("degrees Celsius"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Definition of Input Units:  Degrees celsius"));
        const QStringList text = lines(d->txtInDefinition);
        QCOMPARE(text[0], QStringLiteral("Input Unit:  DEGREE CELSIUS"));
        QCOMPARE(text[1], QStringLiteral("Unit Class:  TEMPERATURE"));
        QCOMPARE(text[2], QString(50, u'-'));
        QVERIFY(!w->strUserInputMemo.isEmpty());
        QCOMPARE(text.mid(3).join(u'\n'), QStringLiteral("     ") + w->strUserInputMemo);
        QVERIFY(d->cmdCopy->isEnabled());
        QVERIFY(d->cmdPrint->isEnabled());

        // The next choice replaces it; the output window is not touched.
        choose(w->dbcInputUnits, QStringLiteral("kelvin"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Definition of Input Units:  Kelvin"));
        QCOMPARE(lines(d->txtInDefinition)[0], QStringLiteral("Input Unit:  KELVIN"));
        QVERIFY(!open<frmOutDefinition>());

        // Copy puts the whole text on the clipboard.
        QApplication::clipboard()->setText(QStringLiteral("old"));
        QTest::mouseClick(d->cmdCopy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), d->txtInDefinition->toPlainText());
        QCOMPARE(d->focusWidget(), d->cmdOK);
    }

    void rightClickOpensAndFollows() {
        QTest::mouseClick(w->dbcOutputUnits, Qt::RightButton);
        auto* d = open<frmOutDefinition>();
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QVERIFY(w->booOutDefBox);
        QCOMPARE(d->txtDefinition->objectName(), QStringLiteral("txtDefinition"));
        QCOMPARE(d->txtDefinition->toPlainText(), QStringLiteral("No Output Units selected..."));
        QCOMPARE(d->windowTitle(), QStringLiteral("Definition of Output Units:  Units Undefined"));
        QVERIFY(!d->cmdPrint->isEnabled());
        choose(w->dbcOutputUnits, QStringLiteral("feet"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Definition of Output Units:  Feet"));
        QCOMPARE(lines(d->txtDefinition)[0], QStringLiteral("Output Unit:  FOOT"));
        QVERIFY(d->cmdPrint->isEnabled());
        // A left click shows the definition again while the window follows the list.
        d->txtDefinition->clear();
        QTest::mouseClick(w->dbcOutputUnits, Qt::LeftButton);
        QCOMPARE(lines(d->txtDefinition)[0], QStringLiteral("Output Unit:  FOOT"));
        QCOMPARE(w->findChildren<frmOutDefinition*>().size(), 1);
    }

    void clearingTheUnitsEmptiesBothWindows() {
        w->mnuHelpDefInput->trigger();
        w->mnuHelpDefOutput->trigger();
        choose(w->dbcInputUnits, QStringLiteral("feet"));
        choose(w->dbcOutputUnits, QStringLiteral("meters"));
        auto* in = open<frmInDefinition>();
        auto* out = open<frmOutDefinition>();
        QVERIFY(in && out);
        QVERIFY(in->cmdPrint->isEnabled() && out->cmdPrint->isEnabled());
        // Another class empties both unit lists.
        choose(w->dbcUnitClass, QStringLiteral("Temperature"));
        QCOMPARE(in->txtInDefinition->toPlainText(), QStringLiteral("No Input Units selected..."));
        QCOMPARE(out->txtDefinition->toPlainText(), QStringLiteral("No Output Units selected..."));
        QCOMPARE(in->windowTitle(), QStringLiteral("Definition of Input Units:  Units Undefined"));
        QCOMPARE(out->windowTitle(),
                 QStringLiteral("Definition of Output Units:  Units Undefined"));
        for (frmUnitDefinition* d :
             {static_cast<frmUnitDefinition*>(in), static_cast<frmUnitDefinition*>(out)}) {
            QVERIFY(!d->cmdCopy->isEnabled());
            QVERIFY(!d->cmdPrint->isEnabled());
        }
    }

    void clearWithBothWindowsOpen() {
        w->mnuHelpDefInput->trigger();
        w->mnuHelpDefOutput->trigger();
        choose(w->dbcInputUnits, QStringLiteral("feet"));
        choose(w->dbcOutputUnits, QStringLiteral("meters"));
        auto* in = open<frmInDefinition>();
        auto* out = open<frmOutDefinition>();
        QVERIFY(in->cmdCopy->isEnabled() && out->cmdCopy->isEnabled());
        QTest::mouseClick(w->cmdClear, Qt::LeftButton);
        QCOMPARE(in->txtInDefinition->toPlainText(), QStringLiteral("No Input Units selected..."));
        QCOMPARE(out->txtDefinition->toPlainText(), QStringLiteral("No Output Units selected..."));
        QCOMPARE(in->windowTitle(), QStringLiteral("Definition of Input Units:  Units Undefined"));
        QCOMPARE(out->windowTitle(),
                 QStringLiteral("Definition of Output Units:  Units Undefined"));
        for (frmUnitDefinition* d :
             {static_cast<frmUnitDefinition*>(in), static_cast<frmUnitDefinition*>(out)}) {
            QVERIFY(!d->cmdCopy->isEnabled());
            QVERIFY(!d->cmdPrint->isEnabled());
        }
        QVERIFY(w->booInDefBox && w->booOutDefBox);
    }

    void exitAndCloseBox() {
        w->mnuHelpDefInput->trigger();
        w->mnuHelpDefOutput->trigger();
        auto* out = open<frmOutDefinition>();
        QTest::mouseClick(out->cmdOK, Qt::LeftButton);
        settle();
        QVERIFY(!w->booOutDefBox);
        QVERIFY(w->findChildren<frmOutDefinition*>().isEmpty());

        // Exit of the input window puts the focus into the number box.
        auto* in = open<frmInDefinition>();
        in->activateWindow();
        QTest::mouseClick(in->cmdOK, Qt::LeftButton);
        settle();
        QVERIFY(!w->booInDefBox);
        QVERIFY(w->findChildren<frmInDefinition*>().isEmpty());
        QTRY_VERIFY(w->txtInputNumber->hasFocus());

        // A window no longer open is not filled again.
        choose(w->dbcInputUnits, QStringLiteral("feet"));
        choose(w->dbcOutputUnits, QStringLiteral("meters"));
        QVERIFY(!open<frmInDefinition>() && !open<frmOutDefinition>());

        // The close box leaves the flag set: the next choice fills a new window, hidden,
        // and the next opening shows it.
        w->mnuHelpDefOutput->trigger();
        open<frmOutDefinition>()->close();
        settle();
        QVERIFY(w->booOutDefBox);
        QVERIFY(!open<frmOutDefinition>());
        choose(w->dbcOutputUnits, QStringLiteral("inches"));
        out = open<frmOutDefinition>();
        QVERIFY(out);
        QVERIFY(!out->isVisible());
        QCOMPARE(out->windowTitle(), QStringLiteral("Definition of Output Units:  Inches"));
        w->mnuHelpDefOutput->trigger();
        QCOMPARE(open<frmOutDefinition>(), out);
        QVERIFY(out->isVisible());
    }

    // Enter presses Exit, the default button, and Esc does what Exit does, as in the
    // document viewers: the window goes and the input window's flag with it.
    void enterAndEscapePressExit_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscapePressExit() {
        QFETCH(int, key);
        w->mnuHelpDefInput->trigger();
        auto* d = open<frmInDefinition>();
        d->txtInDefinition->setFocus();
        QVERIFY(w->booInDefBox);
        QTest::keyClick(d->txtInDefinition, Qt::Key(key));
        QVERIFY(!w->booInDefBox);
        QTRY_VERIFY(!open<frmInDefinition>());
        w->mnuHelpDefGen->trigger();
        auto* g = open<frmGenDefinition>();
        QVERIFY(g);
        QTest::keyClick(g->txtDefinition, Qt::Key(key));
        QTRY_VERIFY(!open<frmGenDefinition>());
    }

    void printsTheCommentsWrapped() {
        w->mnuHelpDefOutput->trigger();
        auto* d = open<frmOutDefinition>();
        // The longest comments of the shipped units.
        auto c = database();
        auto r = c.query(QStringLiteral("SELECT [input units] FROM allconversions "
                                        "ORDER BY length(Comments) DESC LIMIT 1"));
        const QString unit = r.text(QStringLiteral("input units"));
        choose(w->dbcOutputUnits, unit);
        QVERIFY(w->strUserOutputMemo.size() > 140);
        QTest::mouseClick(d->cmdPrint, Qt::LeftButton);
        QCOMPARE(printed.size(), 1);
        const PrintRequest& p = printed.first();
        QCOMPARE(p.points, 12.0);
        const QStringList& l = p.lines;
        QVERIFY(l.size() > 8);
        QCOMPARE(l[0], QStringLiteral(" "));
        QCOMPARE(l[1], QStringLiteral("Output Unit:  ") + w->strUserOutputUnitsSingle.toUpper());
        QCOMPARE(l[2], QStringLiteral("Unit Class:  ") + w->strUserOutputMeasure.toUpper());
        QCOMPARE(l[3], QString());
        QCOMPARE(l[4], QString(59, u'-'));
        QCOMPARE(l[5], QString());
        QVERIFY(l[6].startsWith(QStringLiteral("     ")));
        QCOMPARE(l.last(), QString());
        // Read in order, the comment lines give the comments: each line ends where the
        // comments start a new line of their own, or after a blank or dash within 70
        // characters.
        const QString memo = w->strUserOutputMemo;
        const QStringList body = l.mid(6, l.size() - 7);
        QVERIFY(body.size() > 2);
        qsizetype at = 0;
        for (qsizetype i = 0; i < body.size(); ++i) {
            const QString line = i == 0 ? body[i].mid(5) : body[i];
            QVERIFY2(line.size() <= 70, qPrintable(line));
            QCOMPARE(memo.mid(at, line.size()), line);
            at += line.size();
            if (i + 1 == body.size())
                break;
            if (memo.at(at) == u'\n')
                ++at;
            else
                QVERIFY2(line.endsWith(u' ') || line.endsWith(u'-'), qPrintable(line));
        }
        QCOMPARE(at, memo.size());
        QCOMPARE(d->focusWidget(), d->cmdOK);
    }

    void printedPageReadsBackFromPdf() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // The window's request printed on a PDF printer, as the print dialog's printer would.
        const QString pdf = dir->filePath(QStringLiteral("page.pdf"));
        qx::platform::setPrintRecorder([&pdf](const PrintRequest& r) {
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return qx::platform::printOn(printer, r) ? PrintOutcome::Printed : PrintOutcome::Failed;
        });
        w->mnuHelpDefInput->trigger();
        choose(w->dbcInputUnits, QStringLiteral("degrees Celsius"));
        QTest::mouseClick(open<frmInDefinition>()->cmdPrint, Qt::LeftButton);
        bool finished = false;
        const QString text = qx::test::pdfText(pdf, &finished);
        QVERIFY(finished);
        QVERIFY2(text.contains(QStringLiteral("Input Unit: DEGREE CELSIUS")) ||
                     text.contains(QStringLiteral("Input Unit:  DEGREE CELSIUS")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("TEMPERATURE")));
        QVERIFY(text.contains(QString(59, u'-')));
        // The whole of the comments is on the page, in order.
        auto squeezed = [](QString s) {
            return s.remove(QRegularExpression(QStringLiteral("\\s")));
        };
        // (The page's font joins some letters: "ff" reads back as one character.)
        const QString page = squeezed(text.normalized(QString::NormalizationForm_KC));
        QVERIFY2(page.contains(squeezed(w->strUserInputMemo)), qPrintable(text));
        QCOMPARE(text.count(u'\f'), 1); // one page
    }

    void resizeFollowsTheTable_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("laidOut");
        QTest::newRow("larger") << 7500 << 5000 << true;
        QTest::newRow("design size") << 5310 << 3180 << true;
        QTest::newRow("too low") << 6000 << 2100 << false;
    }
    void resizeFollowsTheTable() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, laidOut);
        w->mnuHelpDefInput->trigger();
        auto* d = open<frmInDefinition>();
        d->resize(8000 / 15, 4000 / 15); // a known layout to start from
        const QRect okBefore = d->cmdOK->geometry();
        d->resize(width / 15, height / 15);
        const int W = d->width() * 15 + 120, H = d->height() * 15 + 405;
        if (!laidOut) {
            QCOMPARE(d->cmdOK->geometry(), okBefore);
            return;
        }
        auto px = [](int twips) { return qRound(twips / 15.0); };
        QCOMPARE(d->txtBackground->size(), QSize(px(W - 195), px(H - 915)));
        QCOMPARE(d->txtInDefinition->size(), QSize(px(W - 390), px(H - 1125)));
        QCOMPARE(d->cmdOK->pos(), QPoint(px(W - 1905), px(H - 840)));
        QCOMPARE(d->cmdCopy->pos(), QPoint(px(W - 3578), px(H - 840)));
        QCOMPARE(d->cmdPrint->pos(), QPoint(px(W - 5265), px(H - 840)));
        QCOMPARE(d->txtInDefinition->pos(), QPoint(px(180), px(165)));
    }

    // --- The general window -------------------------------------------------------------

    void generalWindowRightAfterOpening() {
        w->mnuHelpDefGen->trigger();
        auto* g = open<frmGenDefinition>();
        QVERIFY(g);
        QVERIFY(g->isVisible());
        QCOMPARE(g->windowTitle(), QStringLiteral("Definition of Units"));
        QCOMPARE(g->dbcGenDef->text(), QString());
        QCOMPARE(g->txtDefinition->toPlainText(), QStringLiteral("No Units Selected...."));
        QVERIFY(!g->cmdPrint->isEnabled());
        QVERIFY(g->cmdCopy->isEnabled());
        QCOMPARE(g->lblHint->text(),
                 QStringLiteral("HINT:  Type the first letter of the measurement unit repeatedly "
                                "until you reach the unit you are interested in."));
        // Every singular name, in the order of the plural names.
        auto c = database();
        auto r = c.query(qx::db::sql::kAllSingularNames);
        QCOMPARE(g->dbcGenDef->count(), r.rowCount());
        QVERIFY(r.rowCount() > 1000);
        for (int i : {0, 1, r.rowCount() / 2, r.rowCount() - 1})
            QCOMPARE(g->dbcGenDef->itemText(i), r.valueAt(i, 0).toString());

        QTest::mouseClick(g->cmdCopy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("No Units Selected...."));
        QCOMPARE(g->focusWidget(), g->cmdOK);
    }

    void typingOneLetterStepsThroughTheNames() {
        w->mnuHelpDefGen->trigger();
        auto* g = open<frmGenDefinition>();
        // The names beginning with "c", in the list's order, read from the database.
        auto c = database();
        auto r = c.query(qx::db::sql::kAllSingularNames);
        QStringList names;
        for (int i = 0; i < r.rowCount(); ++i) {
            const QString n = r.valueAt(i, 0).toString();
            if (n.startsWith(u'c', Qt::CaseInsensitive))
                names << n;
        }
        QVERIFY(names.size() >= 3);
        g->activateWindow();
        g->dbcGenDef->setFocus();
        for (int k = 0; k < 3; ++k) {
            QTest::keyClick(g->dbcGenDef, Qt::Key_C);
            QCOMPARE(g->dbcGenDef->text(), names[k]);
            const QStringList shown = lines(g->txtDefinition);
            QCOMPARE(shown[0], names[k].toUpper());
            QVERIFY(shown[1].startsWith(QStringLiteral("Unit Class:  ")));
            QVERIFY(g->cmdPrint->isEnabled());
        }
        // In the open drop-down the same letter marks the next name; Enter chooses it.
        QVERIFY(names.size() >= 5);
        g->dbcGenDef->showPopup();
        QTest::keyClick(g->dbcGenDef->view(), Qt::Key_C);
        QTest::keyClick(g->dbcGenDef->view(), Qt::Key_C);
        QTest::keyClick(g->dbcGenDef->view(), Qt::Key_Return);
        QCOMPARE(g->dbcGenDef->text(), names[4]);
        QCOMPARE(lines(g->txtDefinition)[0], names[4].toUpper());
        QTest::keyClick(g->dbcGenDef, Qt::Key_C, Qt::ShiftModifier);
        QTest::keyClick(g->dbcGenDef, Qt::Key_C, Qt::ShiftModifier);
        QTest::keyClick(g->dbcGenDef, Qt::Key_C, Qt::ShiftModifier);
        QTest::keyClick(g->dbcGenDef, Qt::Key_C, Qt::ShiftModifier);
        QCOMPARE(g->dbcGenDef->text(), names[(4 + 4) % names.size()]);
        // Back to the third name for the checks below.
        choose(g->dbcGenDef, names[2]);

        // The third unit's record, as the database has it.
        auto u = c.query(qx::db::sql::kUnitBySingular, {names[2]});
        const QStringList shown = lines(g->txtDefinition);
        QCOMPARE(shown[1],
                 QStringLiteral("Unit Class:  ") + u.text(QStringLiteral("Class")).toUpper());
        QCOMPARE(shown[2], QString(46, u'-'));
        QCOMPARE(shown.mid(3).join(u'\n'),
                 QStringLiteral("    ") + u.text(QStringLiteral("Comments")));

        // Printed with five blanks before the wrapped comments.
        QTest::mouseClick(g->cmdPrint, Qt::LeftButton);
        QCOMPARE(printed.size(), 1);
        const QStringList& l = printed.first().lines;
        QCOMPARE(l[1], names[2].toUpper());
        QCOMPARE(l[2], shown[1]);
        QCOMPARE(l[4], QString(59, u'-'));
        QCOMPARE(l.mid(6, l.size() - 7).join(QString()),
                 QStringLiteral("     ") + u.text(QStringLiteral("Comments")).remove(u'\n'));
    }

    void unitsWithoutSomethingOrGone() {
        // A unit without class or comments, added before the window opens.
        {
            auto c = database();
            qx::test::addUnit(c, {QStringLiteral("zzbare units"), QStringLiteral("zzbare unit"),
                                  QStringLiteral("meters"), QString()});
            qx::test::addUnit(c, {QStringLiteral("zzgone units"), QStringLiteral("zzgone unit"),
                                  QStringLiteral("meters"), QStringLiteral("Length")});
        }
        w->mnuHelpDefGen->trigger();
        auto* g = open<frmGenDefinition>();
        choose(g->dbcGenDef, QStringLiteral("zzbare unit"));
        QCOMPARE(g->txtDefinition->toPlainText(), QStringLiteral("ZZBARE UNIT"));
        QVERIFY(g->cmdPrint->isEnabled());
        QTest::mouseClick(g->cmdPrint, Qt::LeftButton);
        QCOMPARE(printed.last().lines,
                 (QStringList{QStringLiteral(" "), QStringLiteral("ZZBARE UNIT"), QString()}));

        choose(g->dbcGenDef, QStringLiteral("zzgone unit"));
        QCOMPARE(lines(g->txtDefinition)[1], QStringLiteral("Unit Class:  LENGTH"));
        // Removed by another window while the list still holds it.
        database().exec(QStringLiteral("DELETE FROM allconversions WHERE [input units] = ?"),
                        {QStringLiteral("zzgone units")});
        choose(g->dbcGenDef, QStringLiteral("zzgone unit"));
        QCOMPARE(g->txtDefinition->toPlainText(), QStringLiteral("No Units Selected...."));
        QVERIFY(!g->cmdPrint->isEnabled());
        QVERIFY(boxes.isEmpty());
    }

    void closingTheGeneralWindowLeavesTheOthers() {
        w->mnuHelpDefOutput->trigger();
        w->mnuHelpDefGen->trigger();
        auto* g = open<frmGenDefinition>();
        choose(g->dbcGenDef, QStringLiteral("foot"));
        QTest::mouseClick(g->cmdOK, Qt::LeftButton);
        settle();
        QVERIFY(!open<frmGenDefinition>());
        QVERIFY(w->booOutDefBox);
        QTRY_VERIFY(w->txtInputNumber->hasFocus());
        choose(w->dbcOutputUnits, QStringLiteral("meters"));
        QCOMPARE(lines(open<frmOutDefinition>()->txtDefinition)[0],
                 QStringLiteral("Output Unit:  METER"));
        // Each opening starts again with an empty list.
        w->mnuHelpDefGen->trigger();
        g = open<frmGenDefinition>();
        QCOMPARE(g->dbcGenDef->text(), QString());
        QCOMPARE(g->txtDefinition->toPlainText(), QStringLiteral("No Units Selected...."));
    }

    void generalResize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("laidOut");
        QTest::newRow("larger") << 10000 << 5000 << true;
        QTest::newRow("too narrow") << 2900 << 5000 << false;
        QTest::newRow("too low") << 9000 << 2000 << false;
    }
    void generalResize() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, laidOut);
        w->mnuHelpDefGen->trigger();
        auto* g = open<frmGenDefinition>();
        g->resize(9000 / 15, 4000 / 15);
        const QRect okBefore = g->cmdOK->geometry();
        const QRect listBefore = g->dbcGenDef->geometry();
        g->resize(width / 15, height / 15);
        QCOMPARE(g->dbcGenDef->geometry(), listBefore);
        if (!laidOut) {
            QCOMPARE(g->cmdOK->geometry(), okBefore);
            return;
        }
        const int W = g->width() * 15 + 120, H = g->height() * 15 + 405;
        auto px = [](int twips) { return qRound(twips / 15.0); };
        QCOMPARE(g->txtBackground->size(), QSize(px(W - 2865), px(H - 915)));
        QCOMPARE(g->txtDefinition->size(), QSize(px(W - 3090), px(H - 1125)));
        QCOMPARE(g->cmdOK->pos(), QPoint(px(W - 1905), px(H - 840)));
        QCOMPARE(g->cmdCopy->pos(), QPoint(px(W - 3578), px(H - 840)));
        QCOMPARE(g->cmdPrint->pos(), QPoint(px(W - 5265), px(H - 840)));
    }
};

QTEST_MAIN(TestDefinitions)
#include "tst_definitions.moc"
