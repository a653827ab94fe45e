// Finding a unit of the converter window's unit lists from the keyboard: Ctrl+F on a list,
// a symbol or words of a name, Enter. The unit is chosen as a choice in the list itself
// would choose it; the lists' own type-ahead is unchanged.

#include "converter/unitfinder.h"
#include "support/windowfixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

using qx::converter::UnitFinder;
using qx::platform::BoundList;

class tst_unitfinder : public QObject {
    Q_OBJECT

    qx::test::ConverterWindow window_;

    UnitFinder* openFinder(BoundList* list) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
        const QString side =
            list == window_.w->dbcInputUnits ? QStringLiteral("Input") : QStringLiteral("Output");
        auto* finder =
            window_.w->findChild<UnitFinder*>(QStringLiteral("fraFind%1Units").arg(side));
        return finder && finder->isVisible() ? finder : nullptr;
    }
    // Ctrl+F, the typed text and Enter; gives what the finder offered.
    QStringList find(BoundList* list, const QString& typed, bool enter = true) {
        UnitFinder* finder = openFinder(list);
        if (!finder)
            return {QStringLiteral("(no finder)")};
        QTest::keyClicks(finder->input(), typed);
        QStringList offered;
        for (int i = 0; i < finder->matches()->count(); ++i)
            offered << finder->matches()->item(i)->data(Qt::UserRole).toString();
        if (enter)
            QTest::keyClick(finder->input(), Qt::Key_Return);
        return offered;
    }

private slots:
    void init() { QVERIFY(window_.open()); }
    void cleanup() { window_.close(); }

    void choosesFromTheKeyboard_data() {
        QTest::addColumn<bool>("output");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("symbol into From") << false << "psi"
                                          << "pounds-force per sq inch";
        QTest::newRow("symbol into To") << true << "km/h"
                                        << "kilometers per hour";
        QTest::newRow("words out of order") << false << "pounds inch force"
                                            << "inch-pounds-force";
        QTest::newRow("words with a degree sign") << true << "water 4 °C"
                                                  << "meters of water (4 °C)";
        QTest::newRow("symbol beyond ASCII") << false << "µm"
                                             << "micrometers";
        QTest::newRow("name beyond ASCII, typed without its accent") << true << "reaumur"
                                                                     << "degrees Réaumur";
        QTest::newRow("British spelling") << false << "kilometre"
                                          << "kilometers";
    }
    void choosesFromTheKeyboard() {
        QFETCH(bool, output);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        auto* w = window_.w.get();
        BoundList* list = output ? w->dbcOutputUnits : w->dbcInputUnits;
        const QStringList offered = find(list, typed);
        QVERIFY2(!offered.isEmpty() && offered.first() == chosen, qPrintable(offered.join('|')));
        QCOMPARE(list->text(), chosen);
        // The list's choice handler ran: the side is loaded and its caption shows the unit.
        QCOMPARE(output ? w->strUserOutputUnits : w->strUserInputUnits, chosen);
        QCOMPARE((output ? w->lblOutputNumber : w->lblInputUnits)->text().isEmpty(), false);
        QVERIFY(!w->findChild<UnitFinder*>(output ? "fraFindOutputUnits" : "fraFindInputUnits")
                     ->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), list);
    }

    // A pair chosen by symbols converts as a pair chosen in the lists.
    void pairBySymbolsConverts() {
        auto* w = window_.w.get();
        find(w->dbcInputUnits, QStringLiteral("mph"));
        find(w->dbcOutputUnits, QStringLiteral("km/h"));
        QVERIFY(w->cmdReverse->isEnabled()); // the pair is complete
        window_.type(QStringLiteral("60"));
        window_.convert();
        QVERIFY2(w->txtOutput->text().startsWith(QStringLiteral("96.56")),
                 qPrintable(w->txtOutput->text()));
    }

    // With a class chosen the finder offers that class's units only, as the list does.
    void offersTheListsRowsOnly() {
        auto* w = window_.w.get();
        qx::test::choose(w->dbcUnitClass, QStringLiteral("Length"));
        const QStringList offered = find(w->dbcInputUnits, QStringLiteral("pt"));
        QVERIFY2(offered.contains(QStringLiteral("points (DTP)")), qPrintable(offered.join('|')));
        QVERIFY(!offered.contains(QStringLiteral("pints (US)")));
        QCOMPARE(w->dbcInputUnits->text(), offered.first());
        // Without a class, a symbol of two units offers both, each with its class.
        QVERIFY(window_.reopen());
        UnitFinder* finder = openFinder(window_.w->dbcOutputUnits);
        QVERIFY(finder);
        QTest::keyClicks(finder->input(), QStringLiteral("pt"));
        QStringList shown;
        for (int i = 0; i < finder->matches()->count(); ++i)
            shown << finder->matches()->item(i)->text();
        QVERIFY2(shown.filter(QStringLiteral("— Volume")).size() >= 3 &&
                     shown.filter(QStringLiteral("points (DTP)")).size() == 1,
                 qPrintable(shown.join('|')));
        QTest::keyClick(finder->input(), Qt::Key_Escape);
        QVERIFY(!finder->isVisible());
        QCOMPARE(window_.w->dbcOutputUnits->text(), QString());
    }

    // The Edit menu's "Find Unit…" opens the finder of the list in use, the input list's
    // when neither list is; its shortcut is the finder's Ctrl+F.
    void editMenuOpensTheFinder() {
        auto* w = window_.w.get();
        QCOMPARE(w->mnuEditFindUnit->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
        auto* input = w->findChild<UnitFinder*>(QStringLiteral("fraFindInputUnits"));
        auto* output = w->findChild<UnitFinder*>(QStringLiteral("fraFindOutputUnits"));
        w->txtInputNumber->setFocus();
        w->mnuEditFindUnit->trigger();
        QVERIFY(input->isVisible() && !output->isVisible());
        QTest::keyClick(input->input(), Qt::Key_Escape);
        QVERIFY(!input->isVisible());
        w->dbcOutputUnits->setFocus();
        w->mnuEditFindUnit->trigger();
        QVERIFY(output->isVisible() && !input->isVisible());
        QTest::keyClicks(output->input(), QStringLiteral("light year"));
        QTest::keyClick(output->input(), Qt::Key_Return);
        QCOMPARE(w->dbcOutputUnits->text(), QStringLiteral("light-years"));
    }

    // The finder can be found by a mouse user: a button above each unit list opens that
    // list's finder, and the lists' tips name Ctrl+F beside the right click.
    void buttonsOpenTheirListsFinder_data() {
        QTest::addColumn<bool>("output");
        QTest::newRow("From") << false;
        QTest::newRow("To") << true;
    }
    void buttonsOpenTheirListsFinder() {
        QFETCH(bool, output);
        auto* w = window_.w.get();
        const QString side = output ? QStringLiteral("Output") : QStringLiteral("Input");
        auto* button = w->findChild<QToolButton*>(QStringLiteral("cmdFind%1Unit").arg(side));
        QVERIFY(button);
        QVERIFY(button->isVisible());
        auto* finder = w->findChild<UnitFinder*>(QStringLiteral("fraFind%1Units").arg(side));
        auto* other = w->findChild<UnitFinder*>(
            QStringLiteral("fraFind%1Units").arg(output ? "Input" : "Output"));
        BoundList* list = output ? w->dbcOutputUnits : w->dbcInputUnits;
        QVERIFY(list->toolTip().contains(QStringLiteral("Right-click for Definitions")));
        QVERIFY(list->toolTip().contains(QStringLiteral("Ctrl+F")));
        QVERIFY(button->toolTip().contains(QStringLiteral("Ctrl+F")));
        QVERIFY(!button->accessibleName().isEmpty());

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(finder->isVisible() && !other->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), finder->input());
        QTest::keyClicks(finder->input(), QStringLiteral("km/h"));
        QTest::keyClick(finder->input(), Qt::Key_Return);
        QCOMPARE(list->text(), QStringLiteral("kilometers per hour"));
        QCOMPARE(output ? w->strUserOutputUnits : w->strUserInputUnits,
                 QStringLiteral("kilometers per hour"));
    }

    // The buttons stand in free room: they cover no other control, take no focus (the
    // window's Tab order is unchanged), and sit inside the unit frame above their list.
    void buttonsCoverNothing() {
        auto* w = window_.w.get();
        for (const char* name : {"cmdFindInputUnit", "cmdFindOutputUnit"}) {
            auto* button = w->findChild<QToolButton*>(QLatin1String(name));
            QVERIFY(button);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            const QRect at(button->mapTo(w, QPoint(0, 0)), button->size());
            QVERIFY(
                QRect(w->frmUnitSelections->mapTo(w, QPoint(0, 0)), w->frmUnitSelections->size())
                    .contains(at));
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (c == button || c == w->frmUnitSelections || !c->isVisible() ||
                    c->objectName().isEmpty() || c->isAncestorOf(button) ||
                    c->parentWidget() != button->parentWidget())
                    continue;
                const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
                QVERIFY2(!r.intersects(at),
                         qPrintable(QLatin1String(name) + u' ' + c->objectName()));
            }
            // and none of the frame's own (the captions, Reverse)
            for (QWidget* c : w->frmUnitSelections->findChildren<QWidget*>()) {
                const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
                QVERIFY2(!c->isVisible() || !r.intersects(at),
                         qPrintable(QLatin1String(name) + u' ' + c->objectName()));
            }
        }
    }

    // An ambiguous text offers its default reading first: "gal" the US gallon, "cup" the
    // US cup, "ton" the short ton.
    void defaultReadingFirst_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::newRow("gal") << "gal"
                             << "gallons (US)";
        QTest::newRow("cup") << "cup"
                             << "cups (US)";
        QTest::newRow("ton") << "ton"
                             << "tons (short)";
        QTest::newRow("hp") << "hp"
                            << "horsepower (mechanical)";
        QTest::newRow("year") << "year"
                              << "years (tropical)";
    }
    void defaultReadingFirst() {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        const QStringList offered = find(window_.w->dbcInputUnits, typed, false);
        QVERIFY2(!offered.isEmpty() && offered.first() == first, qPrintable(offered.join('|')));
    }

    // Arrow keys move through the matches; Enter takes the one marked.
    void arrowsPickAnotherMatch() {
        auto* w = window_.w.get();
        UnitFinder* finder = openFinder(w->dbcInputUnits);
        QVERIFY(finder);
        QTest::keyClicks(finder->input(), QStringLiteral("gal"));
        QVERIFY(finder->matches()->count() >= 2);
        const QString second = finder->matches()->item(1)->data(Qt::UserRole).toString();
        QTest::keyClick(finder->input(), Qt::Key_Down);
        QTest::keyClick(finder->input(), Qt::Key_Enter);
        QCOMPARE(w->dbcInputUnits->text(), second);
    }

    // Nothing found: Enter chooses nothing and the list keeps its text.
    void nothingFoundChoosesNothing() {
        auto* w = window_.w.get();
        qx::test::choose(w->dbcInputUnits, QStringLiteral("feet"));
        QVERIFY(find(w->dbcInputUnits, QStringLiteral("parsnips")).isEmpty());
        QCOMPARE(w->dbcInputUnits->text(), QStringLiteral("feet"));
    }

    // A symbol keeps its case: "MM" offers millimeters and megameters, each said to be a
    // different symbol, and Enter takes neither; the user may still move to one and take it.
    void symbolInAnotherCaseIsNoMatch() {
        auto* w = window_.w.get();
        qx::test::choose(w->dbcInputUnits, QStringLiteral("feet"));
        UnitFinder* finder = openFinder(w->dbcInputUnits);
        QVERIFY(finder);
        QTest::keyClicks(finder->input(), QStringLiteral("MM"));
        QStringList marked;
        for (int i = 0; i < finder->matches()->count(); ++i) {
            const QListWidgetItem* item = finder->matches()->item(i);
            if (item->data(UnitFinder::kOtherSymbolRole).toBool()) {
                marked << item->data(Qt::UserRole).toString();
                QVERIFY2(item->text().contains(QStringLiteral("a different symbol")),
                         qPrintable(item->text()));
            }
        }
        QVERIFY2(marked.contains(QStringLiteral("millimeters")) &&
                     marked.contains(QStringLiteral("megameters")),
                 qPrintable(marked.join('|')));
        QCOMPARE(finder->matches()->currentRow(), -1);
        QTest::keyClick(finder->input(), Qt::Key_Return);
        QCOMPARE(w->dbcInputUnits->text(), QStringLiteral("feet"));
        // Moved to by the user, the first one offered is taken.
        const QString first = finder->matches()->item(0)->data(Qt::UserRole).toString();
        QTest::keyClick(finder->input(), Qt::Key_Down);
        QTest::keyClick(finder->input(), Qt::Key_Return);
        QCOMPARE(w->dbcInputUnits->text(), first);
    }

    // The list's own prefix type-ahead is as it was: letters typed on the list choose by the
    // start of the name and open no finder.
    void typeAheadUnchanged() {
        auto* w = window_.w.get();
        qx::test::choose(w->dbcUnitClass, QStringLiteral("Temperature"));
        BoundList* list = w->dbcInputUnits;
        list->setFocus();
        QTest::keyClicks(list, QStringLiteral("kel"));
        QCOMPARE(list->text(), QStringLiteral("kelvin"));
        QCOMPARE(w->strUserInputUnits, QStringLiteral("kelvin"));
        QVERIFY(!w->findChild<UnitFinder*>("fraFindInputUnits")->isVisible());
    }
};

QTEST_MAIN(tst_unitfinder)
#include "tst_unitfinder.moc"
