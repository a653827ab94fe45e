// The menu bar, Clear, the activation through which other windows ask for a clear or a
// re-read, Exit, closing the window, and File > Print.

#include "database/connection.h"
#include "database/settings.h"
#include "platform/printing.h"
#include "support/fixturedb.h"
#include "support/pdftext.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>

using qx::test::ConverterWindow;

namespace {

// A stand-in for another window of the program that records when it is closed.
class OtherWindow : public QWidget {
public:
    OtherWindow(const QString& name, QStringList* closed, bool refuse = false)
        : closed_(closed), refuse_(refuse) {
        setObjectName(name);
        resize(100, 60);
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        *closed_ << objectName();
        if (refuse_)
            e->ignore();
    }

private:
    QStringList* closed_;
    bool refuse_;
};

const QString kDashes(59, QLatin1Char('-'));

} // namespace

class TestMenus : public QObject {
    Q_OBJECT

    ConverterWindow cw;

    void fiveFeetInMeters() {
        cw.pair(QStringLiteral("feet"), QStringLiteral("meters"));
        cw.type(QStringLiteral("5"));
        cw.convert();
        QCOMPARE(cw.w->txtOutput->text(), QStringLiteral("1.52"));
    }
    // Adds a unit as a worksheet does, on a connection of its own.
    void addUnit(const QString& plural) {
        auto c = qx::db::Connection::open(cw.path("conversions.mdb"),
                                          qx::db::Settings::load(cw.dir->path()).password);
        qx::test::addUnit(c, {plural, plural.chopped(1), QStringLiteral("meters"),
                              QStringLiteral("Length"), 1.7018, 0, 1 / 1.7018, 0, false,
                              QStringLiteral("A made-up unit."), QStringLiteral("yes")});
    }

private slots:
    void init() { QVERIFY(cw.open()); }
    void cleanup() {
        cw.close();
        qx::platform::setPrintRecorder({});
    }

    void menuItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        const struct {
            const char *menu, *item, *caption, *shortcut;
        } rows[] = {
            {"mnuFile", "mnuFileClear", "C&lear", ""},
            {"mnuFile", "mnuFileClearDefaults", "Clear &Defaults", ""},
            {"mnuFile", "mnuFilePrint", "&Print", ""},
            {"mnuFile", "mnuFileExit", "E&xit", ""},
            {"mneEdit", "mnuEditCut", "Cu&t", "Ctrl+X"},
            {"mneEdit", "mnuEditCopy", "&Copy", "Ctrl+C"},
            {"mneEdit", "mnuEditCopyOutput", "C&opy OUTPUT", ""},
            {"mneEdit", "mnuEditPaste", "&Paste to INPUT", "Ctrl+V"},
            {"mneEdit", "mnuEditFindUnit", "&Find Unit…", "Ctrl+F"},
            {"mnuAdd", "mnuAddPrimary", "&Primary Conversion Worksheet", ""},
            {"mnuAdd", "mnuAddSecondary", "S&econdary Conversion Worksheet", ""},
            {"mnuAdd", "mnuAddReview", "&Review/Edit User Conversions", ""},
            {"mnuAdd", "mnuAddHelp", "&Help With Adding Units", ""},
            {"mnuHelp", "mnuHelpReadMe", "&View Read Me", ""},
            {"mnuHelp", "mnuHelpSources", "Sou&rces", ""},
            {"mnuHelp", "mnuHelpAdd", "&Help With Adding Units", ""},
            {"mnuHelpDefinitions", "mnuHelpDefInput", "Open &Input Unit Definition Box", "Ctrl+I"},
            {"mnuHelpDefinitions", "mnuHelpDefOutput", "Open &Output Unit Definition Box",
             "Ctrl+O"},
            {"mnuHelpDefinitions", "mnuHelpDefGen", "&General Definition Box", "Ctrl+G"},
            {"mnuHelp", "mnuHelpAbout", "&About Quantix", ""},
        };
        for (const auto& r : rows)
            QTest::newRow(r.item) << r.menu << r.item << r.caption << r.shortcut;
    }
    void menuItems() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        auto* m = cw.w->findChild<QMenu*>(menu);
        QVERIFY(m);
        QAction* a = nullptr;
        for (QAction* candidate : m->actions())
            if (candidate->objectName() == item)
                a = candidate;
        QVERIFY2(a, qPrintable(item + QStringLiteral(" not in ") + menu));
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    }

    void menuBarOrder() {
        QStringList titles;
        for (QAction* a : cw.w->menuBar()->actions())
            titles << a->menu()->objectName() + QLatin1Char('=') + a->text();
        QCOMPARE(titles, (QStringList{"mnuFile=&File", "mneEdit=&Edit", "mnuAdd=&Add Units",
                                      "mnuHelp=&Help"}));
        QVERIFY(!cw.w->mnuFilePrint->isEnabled());
        QVERIFY(cw.w->mnuFileLine1->isSeparator());
        QVERIFY(cw.w->mnuHelpDefinitions->menuAction()->parent() != nullptr);
    }

    // Clear puts the window back to its start but keeps the output style, the decimals and
    // the saved defaults; an open definition window is emptied.
    void clearKeepsScientific() {
        QStringList inDefinition, outDefinition;
        cw.w->booInDefBox = cw.w->booOutDefBox = true;
        cw.w->showInDefinition = [&](const QString& t) { inDefinition << t; };
        cw.w->showOutDefinition = [&](const QString& t) { outDefinition << t; };
        qx::test::choose(cw.w->dbcUnitClass, QStringLiteral("Length"));
        fiveFeetInMeters();
        QTest::mouseClick(cw.w->optScientific, Qt::LeftButton);
        QVERIFY(cw.w->txtOutput->text().contains(QLatin1Char('e')));
        ConverterWindow::click(cw.w->cmdSaveOne);
        QVERIFY(cw.w->mnuFilePrint->isEnabled());
        const QString style = cw.w->strOutputStyle;

        ConverterWindow::click(cw.w->cmdClear);
        QCOMPARE(cw.w->dbcUnitClass->text(), QString());
        QCOMPARE(cw.w->dbcInputUnits->text(), QString());
        QCOMPARE(cw.w->dbcOutputUnits->text(), QString());
        // Both unit lists offer every unit again.
        QVERIFY(cw.w->dbcInputUnits->findText(QStringLiteral("degrees Celsius")) >= 0);
        QVERIFY(cw.w->dbcOutputUnits->findText(QStringLiteral("degrees Celsius")) >= 0);
        QCOMPARE(cw.w->txtInputNumber->text(), QString());
        QCOMPARE(cw.w->txtOutput->text(), QString());
        QCOMPARE(cw.w->lblInputUnits->text(), QStringLiteral("Input"));
        QCOMPARE(cw.w->lblOutputNumber->text(), QStringLiteral("Output"));
        QVERIFY(!cw.w->mnuFilePrint->isEnabled());
        for (QWidget* b :
             std::initializer_list<QWidget*>{cw.w->cmdSaveOne, cw.w->cmdSaveTwo, cw.w->cmdReverse,
                                             cw.w->cmdSigDigPlus, cw.w->cmdSigDigMinus})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(cw.w->strCurrentClass, QString());
        QCOMPARE(cw.w->strUserInputUnits, QString());
        QCOMPARE(cw.w->dblUserOutputConversion, 0.0);
        QCOMPARE(cw.w->lblError->text(), QString());
        QVERIFY(cw.w->optScientific->isChecked());
        QCOMPARE(cw.w->strOutputStyle, style);
        QCOMPARE(cw.w->lblDefaultOne->text(), QStringLiteral("Feet ---> Meters"));
        QCOMPARE(inDefinition.last(), QString());
        QCOMPARE(outDefinition.last(), QString());
        QCOMPARE(cw.w->focusWidget(), cw.w->txtInputNumber);
        QVERIFY(cw.boxes.isEmpty());

        // File > Clear does the same.
        cw.pair(QStringLiteral("feet"), QStringLiteral("meters"));
        cw.type(QStringLiteral("5"));
        cw.convert();
        cw.w->mnuFileClear->trigger();
        QCOMPARE(cw.w->dbcInputUnits->text(), QString());
        QCOMPARE(cw.w->txtInputNumber->text(), QString());
    }

    // A worksheet added a unit and asked for a refill: the next activation re-reads the
    // lists once, keeps the conversion on screen, and a default saved on the new unit is
    // not taken for a missing one.
    void activationRefillsOnce() {
        fiveFeetInMeters();
        addUnit(QStringLiteral("smoots"));
        cw.w->bNeedsRefill = true;
        cw.w->Form_Activate();
        QVERIFY(!cw.w->bNeedsRefill);
        QVERIFY(cw.w->dbcInputUnits->findText(QStringLiteral("smoots")) >= 0);
        QVERIFY(cw.w->dbcOutputUnits->findText(QStringLiteral("smoots")) >= 0);
        QCOMPARE(cw.w->dbcInputUnits->text(), QStringLiteral("feet"));
        QCOMPARE(cw.w->dbcOutputUnits->text(), QStringLiteral("meters"));
        QCOMPARE(cw.w->txtOutput->text(), QStringLiteral("1.52"));

        qx::test::choose(cw.w->dbcInputUnits, QStringLiteral("smoots"));
        ConverterWindow::click(cw.w->cmdSaveTwo);
        QCOMPARE(cw.w->lblDefaultTwo->text(), QStringLiteral("Smoots ---> Meters"));

        // Without a new request the lists are not read again.
        addUnit(QStringLiteral("beard-seconds"));
        cw.w->Form_Activate();
        QVERIFY(cw.w->dbcInputUnits->findText(QStringLiteral("beard-seconds")) < 0);
        QVERIFY(cw.boxes.isEmpty());
    }

    void activationClearsWhenAsked() {
        fiveFeetInMeters();
        cw.w->bNeedsClear = true;
        cw.w->Form_Activate();
        QVERIFY(!cw.w->bNeedsClear);
        QCOMPARE(cw.w->dbcInputUnits->text(), QString());
        QCOMPARE(cw.w->txtInputNumber->text(), QString());
    }

    // Coming back from another window of the program runs the activation; coming back
    // from a message box runs it when another window asked for a refill or a clear (the
    // window manager may give the focus straight from a worksheet's box to this window),
    // and not otherwise.
    void activationFollowsTheFocus() {
        cw.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(cw.w.get()));
        QStringList closed;
        auto other = std::make_unique<OtherWindow>(QStringLiteral("frmGenDefinition"), &closed);
        other->show();
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other.get()));
        cw.w->bNeedsRefill = true;
        cw.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(cw.w.get()));
        QTRY_VERIFY(!cw.w->bNeedsRefill);

        auto boxThenBack = [this] {
            QMessageBox box(cw.w.get());
            QTimer::singleShot(0, &box, [&box] {
                box.activateWindow();
                QTimer::singleShot(50, &box, &QDialog::accept);
            });
            box.exec();
            cw.w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(cw.w.get()));
        };
        // A refill asked for while the box was up: taken up as the window is active again.
        addUnit(QStringLiteral("zorkmids"));
        cw.w->bNeedsRefill = true;
        boxThenBack();
        QTRY_VERIFY(!cw.w->bNeedsRefill);
        QVERIFY(cw.w->dbcInputUnits->findText(QStringLiteral("zorkmids")) >= 0);

        // Nothing asked for: a box of the window's own does not re-read the lists.
        addUnit(QStringLiteral("beard-seconds"));
        boxThenBack();
        QTest::qWait(50);
        QVERIFY(cw.w->dbcInputUnits->findText(QStringLiteral("beard-seconds")) < 0);
    }

    // Coming back from another window keeps the conversion on screen, and Print with it,
    // whether or not a class is chosen and the lists are read again.
    void activationKeepsTheResult_data() {
        QTest::addColumn<bool>("classChosen");
        QTest::addColumn<bool>("refill");
        QTest::newRow("class chosen") << true << false;
        QTest::newRow("class chosen, lists re-read") << true << true;
        QTest::newRow("no class") << false << false;
        QTest::newRow("no class, lists re-read") << false << true;
    }
    void activationKeepsTheResult() {
        QFETCH(bool, classChosen);
        QFETCH(bool, refill);
        if (classChosen)
            qx::test::choose(cw.w->dbcUnitClass, QStringLiteral("Length"));
        fiveFeetInMeters();
        QVERIFY(cw.w->mnuFilePrint->isEnabled());
        if (refill) {
            addUnit(QStringLiteral("zorkmids"));
            cw.w->bNeedsRefill = true;
        }
        cw.w->Form_Activate();
        QCOMPARE(cw.w->txtOutput->text(), QStringLiteral("1.52"));
        QVERIFY(cw.w->mnuFilePrint->isEnabled());
        QCOMPARE(cw.w->dbcUnitClass->text(), classChosen ? QStringLiteral("Length") : QString());
        QCOMPARE(cw.w->dbcInputUnits->text(), QStringLiteral("feet"));
        QCOMPARE(cw.w->dbcOutputUnits->text(), QStringLiteral("meters"));
        QCOMPARE(cw.w->dbcInputUnits->findText(QStringLiteral("zorkmids")) >= 0, refill);
        QVERIFY(cw.boxes.isEmpty());
        // The page printed then is the conversion on screen.
        QList<qx::platform::PrintRequest> requests;
        qx::platform::setPrintRecorder([&](const qx::platform::PrintRequest& r) {
            requests << r;
            return qx::platform::PrintOutcome::Printed;
        });
        cw.w->mnuFilePrint->trigger();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].lines.at(4), QStringLiteral("5 Feet = 1.52 Meters"));
    }

    // A unit changed in another window meanwhile: the result on screen is no longer that
    // of the units chosen, so it goes, and Print with it.
    void activationDropsAStaleResult() {
        qx::test::choose(cw.w->dbcUnitClass, QStringLiteral("Length"));
        fiveFeetInMeters();
        {
            auto c = qx::db::Connection::open(cw.path("conversions.mdb"),
                                              qx::db::Settings::load(cw.dir->path()).password);
            c.exec(QStringLiteral("UPDATE allconversions SET [input conversion] = 0.3 WHERE "
                                  "[input units] = 'feet'"));
        }
        cw.w->bNeedsRefill = true;
        cw.w->Form_Activate();
        QCOMPARE(cw.w->txtOutput->text(), QString());
        QVERIFY(!cw.w->mnuFilePrint->isEnabled());
        QCOMPARE(cw.w->dbcInputUnits->text(), QStringLiteral("feet"));
        cw.convert();
        QVERIFY(!cw.w->txtOutput->text().isEmpty());
        QVERIFY(cw.w->txtOutput->text() != QStringLiteral("1.52"));
        QVERIFY(cw.w->mnuFilePrint->isEnabled());
    }

    // Print is offered exactly while the output box shows the result of the number and units
    // on screen.
    void printFollowsTheOutput_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("printable");
        QTest::newRow("digit typed") << "type" << false;
        QTest::newRow("Backspace") << "backspace" << false;
        QTest::newRow("keypad digit") << "keypad" << false;
        QTest::newRow("change sign") << "sign" << false;
        QTest::newRow("paste") << "paste" << false;
        QTest::newRow("output cut") << "cut" << false;
        QTest::newRow("one more decimal") << "decimals" << true;
        QTest::newRow("scientific") << "scientific" << true;
        QTest::newRow("output copied") << "copy" << true;
    }
    void printFollowsTheOutput() {
        QFETCH(QString, action);
        QFETCH(bool, printable);
        fiveFeetInMeters();
        QVERIFY(cw.w->mnuFilePrint->isEnabled());
        if (action == "type") {
            cw.type(QStringLiteral("0"));
        } else if (action == "backspace") {
            QTest::keyClick(cw.w->txtInputNumber, Qt::Key_Backspace);
        } else if (action == "keypad") {
            ConverterWindow::click(cw.w->cmdZero);
        } else if (action == "sign") {
            QTest::mouseClick(cw.w->cmdChangeSign, Qt::LeftButton);
        } else if (action == "paste") {
            QApplication::clipboard()->setText(QStringLiteral("7"));
            cw.w->mnuEditPaste_Click();
        } else if (action == "cut") {
            cw.w->txtOutput->setSelection(0, 2);
            cw.w->mnuEditCut_Click();
        } else if (action == "decimals") {
            ConverterWindow::click(cw.w->cmdSigDigPlus);
        } else if (action == "scientific") {
            QTest::mouseClick(cw.w->optScientific, Qt::LeftButton);
        } else if (action == "copy") {
            cw.w->mnuEditCopyOutput_Click();
        }
        QCOMPARE(cw.w->mnuFilePrint->isEnabled(), printable);
        QCOMPARE(cw.w->txtOutput->text().isEmpty(), action != "cut" && !printable);
    }

    // Exit ends the program at once: no window is asked to close.
    void exitClosesNothing() {
        QStringList closed;
        QPointer<QWidget> sheet = new OtherWindow(QStringLiteral("frmAddSimple"), &closed, true);
        sheet->show();
        int ended = 0;
        cw.w->endProgram = [&] { ++ended; };
        ConverterWindow::click(cw.w->cmdExit);
        QCOMPARE(ended, 1);
        cw.w->mnuFileExit->trigger();
        QCOMPARE(ended, 2);
        cw.close();
        QVERIFY(closed.isEmpty());
        QVERIFY(sheet);
        delete sheet.data();
    }

    // Closing the window unloads the other windows in a fixed order, each on its own: one
    // that refuses stays open and the others still go.
    void closingUnloadsTheOtherWindows() {
        const QStringList order = {"frmSources",
                                   "frmAbout",
                                   "frmReadMe",
                                   "frmOutDefinition",
                                   "frmGenDefinition",
                                   "frmInDefinition",
                                   "frmAddSimple",
                                   "frmAddSecondary",
                                   "frmAllconversions",
                                   "frmConversions",
                                   "frmLoadingConversions"};
        QStringList closed;
        QList<QPointer<QWidget>> windows;
        for (qsizetype i = order.size() - 1; i >= 0; --i) {
            windows << new OtherWindow(order[i], &closed, order[i] == "frmAddSimple");
            windows.last()->show();
        }
        QPointer<QWidget> unrelated = new QWidget;
        unrelated->setObjectName(QStringLiteral("somethingElse"));
        unrelated->show();
        QVERIFY(cw.w->close());
        QCOMPARE(closed, order);
        for (const auto& window : windows) {
            if (window)
                QCOMPARE(window->objectName(), QStringLiteral("frmAddSimple"));
        }
        QVERIFY(unrelated && unrelated->isVisible());
        delete unrelated.data();
        // Destroying the window runs the same steps again; the refusing window is asked
        // once more.
        cw.close();
        QCOMPARE(closed.count(QStringLiteral("frmAddSimple")), 2);
        for (const auto& window : windows)
            delete window.data();
    }

    void printedLines() {
        QList<qx::platform::PrintRequest> requests;
        qx::platform::setPrintRecorder([&](const qx::platform::PrintRequest& r) {
            requests << r;
            return qx::platform::PrintOutcome::Printed;
        });
        fiveFeetInMeters();
        cw.w->strUserInputMemo = QString();
        cw.w->strUserOutputMemo =
            QString(14, QLatin1Char('x')).append(QLatin1Char(' ')).repeated(10);
        cw.w->mnuFilePrint->trigger();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].points, 12.0);
        const QStringList factors = cw.w->strFactorsText.split(QLatin1Char('\n'));
        QCOMPARE(factors.size(), 2);
        const QString out = cw.w->strUserOutputMemo;
        QCOMPARE(
            requests[0].lines,
            (QStringList{" ", "Measurement Class:  Length", kDashes, " ", "5 Feet = 1.52 Meters",
                         " ", factors[0], factors[1], "", kDashes, "", "     ", "", kDashes, "",
                         "     " + out.left(60), out.mid(60, 60), out.mid(120)}));
    }

    // File > Print through the print dialog, printing to a PDF file, read back as text.
    void printToPdf() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString pdf = cw.path("page.pdf");
        fiveFeetInMeters();
        bool dialogSeen = false;
        QTimer::singleShot(0, cw.w.get(), [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogSeen = true;
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            dialog->QDialog::accept();
        });
        cw.w->mnuFilePrint->trigger();
        QVERIFY(dialogSeen);
        QVERIFY(cw.boxes.isEmpty());
        const QString text = qx::test::pdfText(pdf);
        // pdftotext gives runs of blanks as one.
        const QString flat = text.simplified();
        QVERIFY2(flat.contains(QStringLiteral("Measurement Class: Length")), qPrintable(text));
        QCOMPARE(text.count(kDashes), 3);
        QVERIFY(flat.contains(QStringLiteral("5 Feet = 1.52 Meters")));
        for (const QString& line : cw.w->strFactorsText.split(QLatin1Char('\n')))
            QVERIFY2(flat.contains(line.simplified()), qPrintable(line));
        // Each unit's comments follow their dashed line, from their first words.
        for (const QString& memo : {cw.w->strUserInputMemo, cw.w->strUserOutputMemo}) {
            QVERIFY(!memo.isEmpty());
            QVERIFY2(flat.contains(memo.simplified().left(30)), qPrintable(memo));
        }
    }

    void printCancelledAndFailed() {
        fiveFeetInMeters();
        QTimer::singleShot(0, cw.w.get(), [] {
            if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        cw.w->mnuFilePrint->trigger();
        QVERIFY(cw.boxes.isEmpty());

        // A PDF file that cannot be written: a message, never a silent success.
        QTimer::singleShot(0, cw.w.get(), [] {
            if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                d->printer()->setOutputFormat(QPrinter::PdfFormat);
                d->printer()->setOutputFileName(QStringLiteral("/nonexistent-folder/page.pdf"));
                d->QDialog::accept();
            }
        });
        cw.w->mnuFilePrint->trigger();
        QCOMPARE(cw.boxes.size(), 1);
        QVERIFY(cw.boxes[0].text.contains(QStringLiteral("/nonexistent-folder/page.pdf")));
    }
};

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
