// What a screen reader hears: every window walked with the Tab key, each control asked for
// its name and role through Qt's accessibility interface; the events that announce changed
// texts; the message boxes; the focus seen in light and dark palettes.

#include "platform/accessibility.h"
#include "platform/announcement.h"
#include "platform/contrast.h"
#include "platform/roles.h"
#include "recordingbridge.h"
#include "windowsfixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

using qx::test::recordedEvents;
using qx::test::WindowsFixture;

namespace {

// The control that holds the focus as the user knows it (an editable list's own box counts
// as the list).
QWidget* controlOf(QWidget* focus) {
    if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
        return focus->parentWidget();
    return focus;
}

// The role a screen reader must announce for a kind of control.
QAccessible::Role expectedRole(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w))
        return QAccessible::ComboBox;
    if (qobject_cast<const QRadioButton*>(w))
        return QAccessible::RadioButton;
    if (qobject_cast<const QPushButton*>(w))
        return QAccessible::Button;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QTextEdit*>(w))
        return QAccessible::EditableText;
    if (qobject_cast<const QTableView*>(w))
        return QAccessible::Table;
    if (w->objectName() == QLatin1String("lblWeb"))
        return QAccessible::Link;
    if (qobject_cast<const QLabel*>(w))
        return QAccessible::StaticText;
    return QAccessible::NoRole;
}

QString label(QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

bool hasEvent(QAccessible::Event type, const QObject* object, const QString& part) {
    for (const auto& e : recordedEvents())
        if (e.type == type && e.object == object && e.text.contains(part, Qt::CaseInsensitive))
            return true;
    return false;
}

// The texts of the events recorded for an object, for a failure's message.
QString eventsOf(const QObject* object) {
    QStringList seen;
    for (const auto& e : recordedEvents())
        if (e.object == object)
            seen << QStringLiteral("%1:%2").arg(int(e.type), 0, 16).arg(e.text);
    return seen.join(QStringLiteral(" | "));
}

// A dark desktop's colours.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(44, 44, 44));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    return p;
}

// How many pixels of the control change between its look without and with the focus by a
// contrast of at least 3:1 (what a user needs to see the change).
int visibleChange(const QImage& plain, const QImage& focused) {
    if (plain.size() != focused.size())
        return 0;
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (qx::platform::contrastRatio(QColor(plain.pixel(x, y)),
                                            QColor(focused.pixel(x, y))) >= 3.0)
                ++changed;
    return changed;
}

} // namespace

class tst_accessibility : public QObject {
    Q_OBJECT

    WindowsFixture f;

    // The controls the focus visits, in order, from the window's first control round to it
    // again. Empty (and a failure) when the Tab key stops somewhere or leaves the window.
    QList<QWidget*> tabWalk(QWidget* window) {
        QWidget* start = QApplication::focusWidget();
        if (!start || start->window() != window) {
            QTest::keyClick(window, Qt::Key_Tab);
            start = QApplication::focusWidget();
        }
        if (!start || start->window() != window) {
            qWarning("%s: no control takes the focus", qPrintable(window->objectName()));
            return {};
        }
        QList<QWidget*> walk{start};
        for (int step = 0; step < 100; ++step) {
            QWidget* before = QApplication::focusWidget();
            QTest::keyClick(before, Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (!now || now->window() != window) {
                qWarning("Tab left the window at %s", qPrintable(label(controlOf(before))));
                return {};
            }
            if (now == start)
                return walk;
            if (walk.contains(now)) {
                qWarning("Tab cycles without coming back to %s (stuck at %s)",
                         qPrintable(label(controlOf(start))), qPrintable(label(controlOf(now))));
                return {};
            }
            walk << now;
        }
        return {};
    }

private slots:
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    // Each control that Tab reaches has a name and the right role, and no two controls of a
    // window share a name. The order of the walk is the window's reading order.
    void everyControlIsNamed_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        const auto row = [](const char* window, const char* order) {
            QTest::newRow(window) << QString::fromLatin1(window)
                                  << QString::fromLatin1(order).split(QLatin1Char(' '));
        };
        // The controls enabled in the state the fixture leaves (the Use buttons of undefined
        // defaults, for one, are not); a group of option buttons is one stop.
        row("frmQuantix", "dbcUnitClass dbcInputUnits cmdReverse dbcOutputUnits txtInputNumber "
                          "txtOutput cmdConvert cmdClear cmdExit optDecimal cmdSigDigMinus "
                          "cmdSigDigPlus cmdSaveOne cmdSaveTwo");
        row("frmInDefinition", "txtInDefinition cmdPrint cmdCopy cmdOK");
        row("frmOutDefinition", "txtDefinition cmdPrint cmdCopy cmdOK");
        row("frmGenDefinition", "dbcGenDef txtDefinition cmdPrint cmdCopy cmdOK");
        row("frmReadMe", "txtReadMe cmdCopy cmdPrint cmdOK");
        row("frmSources", "txtSources cmdCopy cmdPrint cmdOK");
        row("frmConversions", "txtHelp cmdCopy cmdPrint cmdOK");
        row("frmAbout", "lblAddress cmdReadMe cmdViewSources lblWeb cmdOK");
        row("frmAddSimple",
            "txtMeasureClass txtInputName txtConversionMult txtConversionAddition txtOutputName "
            "optYes txtInputTest cmdTestConversion cmdReverse txtInputSingle txtInDescription "
            "txtOutputSingle txtOutDescription cmdPrimary cmdReview cmdHelp cmdClear cmdSave "
            "cmdExit");
        row("frmAddSecondary",
            "dbcMeasureClass txtInputName txtConversionMult txtConversionAddition dbcOutputName "
            "optYes txtInputTest cmdTestConversion cmdReverse txtInputSingle txtInDescription "
            "txtOutputSingle txtOutDescription cmdPrimary cmdReview cmdHelp cmdClear cmdSave "
            "cmdExit");
        row("frmAllconversions",
            "DBUnitName txtMeasureClass txtUnitSingle txtInConversion txtInAddition dbcPrimary "
            "txtOutConversion txtOutAddition txtDefinition grdDataGrid cmdPrimary cmdSecondary "
            "cmdClear cmdDelete cmdHelp cmdCancel cmdExit");
    }
    void everyControlIsNamed() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        QWidget* w = f.openPrepared(window);
        QVERIFY2(w, qPrintable(window));
        // The window itself is a window or a dialog to the screen reader.
        const QAccessible::Role windowRole = QAccessible::queryAccessibleInterface(w)->role();
        QVERIFY2(windowRole == QAccessible::Window || windowRole == QAccessible::Dialog,
                 qPrintable(QString::number(int(windowRole))));
        // Every control that can take the focus from the keyboard, enabled now or not.
        QStringList focusable, focusableUnnamed;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->window() != w || !c->isVisibleTo(w) || !(c->focusPolicy() & Qt::TabFocus) ||
                qobject_cast<QComboBox*>(c->parentWidget()) || c->objectName().isEmpty())
                continue;
            focusable << label(c);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c);
            if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
                focusableUnnamed << label(c);
        }
        qInfo("%s: %d controls take the focus, %d without a name: %s", qPrintable(window),
              int(focusable.size()), int(focusableUnnamed.size()),
              qPrintable(focusableUnnamed.join(u' ')));
        QVERIFY2(focusableUnnamed.isEmpty(), qPrintable(focusableUnnamed.join(u' ')));
        const QList<QWidget*> walk = tabWalk(w);
        QVERIFY2(!walk.isEmpty(), "the Tab key does not go round the window");

        QStringList visited, unnamed, wrongRole;
        QHash<QString, QString> byName; // name -> the first control that has it
        QStringList shared;
        for (QWidget* focus : walk) {
            QWidget* c = controlOf(focus);
            visited << label(c);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c);
            QVERIFY(iface);
            const QString name = iface->text(QAccessible::Name).trimmed();
            if (name.isEmpty())
                unnamed << label(c);
            else if (byName.contains(name))
                shared << QStringLiteral("%1 and %2: \"%3\"").arg(byName[name], label(c), name);
            else
                byName.insert(name, label(c));
            if (iface->role() != expectedRole(c))
                wrongRole << QStringLiteral("%1 (role %2)").arg(label(c)).arg(int(iface->role()));
        }
        qInfo("%s: %d controls reached, %d without a name; order: %s", qPrintable(window),
              int(walk.size()), int(unnamed.size()), qPrintable(visited.join(QLatin1Char(' '))));
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("no name: ") + unnamed.join(u' ')));
        QVERIFY2(shared.isEmpty(), qPrintable(QStringLiteral("shared: ") + shared.join(u' ')));
        QVERIFY2(wrongRole.isEmpty(), qPrintable(wrongRole.join(u' ')));
        // The walk goes round: it is read from the window's first control.
        const qsizetype first = visited.indexOf(order.first());
        QVERIFY2(first >= 0, qPrintable(order.first()));
        QCOMPARE(visited.mid(first) + visited.mid(0, first), order);
    }

    // The box that only frames a definition is a panel without text, passed by a screen
    // reader's review; the About box's web address is a link whose press action opens it,
    // when the setting holds a web address and nothing else.
    void framesAndLinks() {
        QWidget* definition = f.openPrepared(QStringLiteral("frmInDefinition"));
        QVERIFY(definition);
        auto* frame = definition->findChild<QLineEdit*>(QStringLiteral("txtBackground"));
        QVERIFY(frame);
        QAccessibleInterface* fi = QAccessible::queryAccessibleInterface(frame);
        QCOMPARE(fi->role(), QAccessible::Pane);
        QVERIFY(!fi->textInterface());
        QVERIFY(!fi->editableTextInterface());

        QWidget* about = f.openPrepared(QStringLiteral("frmAbout"));
        QVERIFY(about);
        auto* web = about->findChild<QLabel*>(QStringLiteral("lblWeb"));
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(web);
        QCOMPARE(link->role(), QAccessible::Link);
        QVERIFY(link->text(QAccessible::Name).startsWith(QStringLiteral("Web address: ")));
        QVERIFY(link->actionInterface());
        QCOMPARE(link->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
    }

    void webAddress_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https") << "https://quantix.example.org"
                               << "https://quantix.example.org";
        QTest::newRow("http with path") << " http://example.org/units "
                                        << "http://example.org/units";
        QTest::newRow("host only") << "www.example.org"
                                   << "https://www.example.org";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
        QTest::newRow("command") << "x; rm -rf ~"
                                 << "";
        QTest::newRow("no dot") << "localhost"
                                << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void webAddress() {
        QFETCH(QString, shown);
        QFETCH(QString, opened);
        QCOMPARE(qx::platform::webAddress(shown).toString(), opened);
    }

    void spokenCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("access key, colon") << "&From:"
                                           << "From";
        QTest::newRow("access key inside") << "D&ecrease Decimal"
                                           << "Decrease Decimal";
        QTest::newRow("doubled ampersand") << "Save && E&xit"
                                           << "Save & Exit";
        QTest::newRow("padded") << "     Author Address     "
                                << "Author Address";
        QTest::newRow("colon and blanks") << "Enter Name:  "
                                          << "Enter Name";
        QTest::newRow("ampersand last") << "A&"
                                        << "A";
        QTest::newRow("empty") << ""
                               << "";
    }
    void spokenCaption() {
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QCOMPARE(qx::platform::spokenCaption(caption), spoken);
    }

    // The program's lists are known by their captions followed by the chosen entry ("From
    // unit: feet", what a screen reader speaks as the list gains the focus) and give the
    // entry as their value; two lists showing the same unit keep names of their own. The
    // name's change is sent as the entry changes.
    void listsNamedByCaption() {
        auto& w = *f.w;
        QAccessibleInterface* in = QAccessible::queryAccessibleInterface(w.dbcInputUnits);
        QAccessibleInterface* out = QAccessible::queryAccessibleInterface(w.dbcOutputUnits);
        qx::test::choose(w.dbcUnitClass, QStringLiteral("Length"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w.dbcUnitClass)->text(QAccessible::Name),
                 QStringLiteral("Measurement Class: Length"));
        recordedEvents().clear();
        qx::test::choose(w.dbcInputUnits, QStringLiteral("feet"));
        qx::test::choose(w.dbcOutputUnits, QStringLiteral("feet"));
        QVERIFY2(
            hasEvent(QAccessible::NameChanged, w.dbcInputUnits, QStringLiteral("From unit: feet")),
            qPrintable(eventsOf(w.dbcInputUnits)));
        QCOMPARE(in->text(QAccessible::Name), QStringLiteral("From unit: feet"));
        QCOMPARE(out->text(QAccessible::Name), QStringLiteral("To unit: feet"));
        QCOMPARE(in->text(QAccessible::Value), QStringLiteral("feet"));
        QCOMPARE(out->text(QAccessible::Value), QStringLiteral("feet"));
        QCOMPARE(in->role(), QAccessible::ComboBox);
        QVERIFY(in->text(QAccessible::Description).contains(QStringLiteral("menu key")));
        // The open list is its child; the list opens through its action.
        QAccessibleInterface* view = in->child(in->childCount() - 1);
        QVERIFY(view);
        QCOMPARE(view->object(), w.dbcInputUnits->view());
        QCOMPARE(in->indexOfChild(view), in->childCount() - 1);
        QAccessibleActionInterface* actions = in->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(w.dbcInputUnits->view()->isVisible());
        w.dbcInputUnits->hidePopup();
        // An empty list is known by its caption still.
        w.cmdClear->click();
        QCOMPARE(in->text(QAccessible::Name), QStringLiteral("From unit"));
        QCOMPARE(in->text(QAccessible::Value), QString());

        // The lists of the other windows say their entries the same way.
        QWidget* sheet = f.openPrepared(QStringLiteral("frmAddSecondary"));
        QVERIFY(sheet);
        for (const auto& [list, entry] :
             {std::pair{"dbcMeasureClass", "Length"}, std::pair{"dbcOutputName", "feet"}}) {
            auto* l = sheet->findChild<QComboBox*>(QString::fromLatin1(list));
            QVERIFY2(l, list);
            const QString name = QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name);
            QVERIFY2(name.endsWith(QStringLiteral(": ") + QString::fromLatin1(entry)) &&
                         name.size() > int(qstrlen(entry)) + 2,
                     qPrintable(name));
        }

        // A list that can be typed into: its box is a part of it too.
        QWidget* review = f.openPrepared(QStringLiteral("frmAllconversions"));
        QVERIFY(review);
        auto* units = review->findChild<QComboBox*>(QStringLiteral("DBUnitName"));
        QAccessibleInterface* u = QAccessible::queryAccessibleInterface(units);
        QCOMPARE(u->text(QAccessible::Name), QStringLiteral("User-Defined Units"));
        QCOMPARE(u->text(QAccessible::Value), QStringLiteral("cubits"));
        QAccessibleInterface* typed = QAccessible::queryAccessibleInterface(units->lineEdit());
        QCOMPARE(u->indexOfChild(typed), 0);
        // The box a screen reader reaches with Tab carries the list's name.
        QCOMPARE(typed->role(), QAccessible::EditableText);
        QCOMPARE(typed->text(QAccessible::Name), QStringLiteral("User-Defined Units"));
    }

    // What a command shows away from the focus is announced through the window's
    // notification: shown anew, with the text as its name, once per command. The focus stays
    // where it was (in the number box, on the button pressed with space).
    void outcomeIsAnnounced_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("result") << "feet"
                                << "meters"
                                << "5"
                                << "1.52 meters";
        QTest::newRow("no units") << ""
                                  << ""
                                  << "5"
                                  << "Problem! Need some measurement units!";
        QTest::newRow("one unit") << "feet"
                                  << ""
                                  << "5"
                                  << "Problem! Need input AND output units!";
        QTest::newRow("division by zero") << "feet"
                                          << "meters"
                                          << "1/0"
                                          << "Problem! Input Number has division by 0!";
    }
    void outcomeIsAnnounced() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, number);
        QFETCH(QString, spoken);
        auto& w = *f.w;
        if (!from.isEmpty())
            qx::test::choose(w.dbcInputUnits, from);
        if (!to.isEmpty())
            qx::test::choose(w.dbcOutputUnits, to);
        QTest::keyClicks(w.txtInputNumber, number);
        QVERIFY(f.activate(&w));
        w.txtInputNumber->setFocus();
        QCoreApplication::processEvents();
        recordedEvents().clear();
        w.cmdConvert->click(); // as Alt+O does, the focus left in the number box
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), w.txtInputNumber);
        QWidget* notification = qx::platform::announcementOf(&w);
        QVERIFY(notification);
        QAccessibleInterface* n = QAccessible::queryAccessibleInterface(notification);
        QCOMPARE(n->role(), QAccessible::Notification);
        QCOMPARE(n->text(QAccessible::Name), spoken);
        QVERIFY(!n->state().focusable);
        int shown = 0;
        for (const auto& e : recordedEvents())
            shown += e.type == QAccessible::ObjectShow && e.object == notification;
        QCOMPARE(shown, 1);
        QCOMPARE(notification->size(), QSize(0, 0));

        // A click on Convert says it again, the focus on the button.
        recordedEvents().clear();
        w.cmdConvert->setFocus();
        QTest::keyClick(w.cmdConvert, Qt::Key_Space);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), w.cmdConvert);
        QVERIFY(hasEvent(QAccessible::ObjectShow, notification, {}));
        QCOMPARE(n->text(QAccessible::Name), spoken);
    }

    // The number box reached by Tab for the first time reports its focus before any caret
    // move: a caret move ahead of the focus makes a screen reader take the box as focused
    // without announcing it.
    void firstVisitReportsFocusFirst() {
        auto& w = *f.w;
        QVERIFY(f.activate(&w));
        w.dbcOutputUnits->setFocus();
        QCoreApplication::processEvents();
        recordedEvents().clear();
        QTest::keyClick(w.dbcOutputUnits, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.txtInputNumber);
        QStringList before; // what the number box reported ahead of its focus
        for (const auto& e : recordedEvents()) {
            if (e.object != w.txtInputNumber)
                continue;
            if (e.type == QAccessible::Focus)
                break;
            if (e.type == QAccessible::TextCaretMoved)
                before << QStringLiteral("caret moved");
        }
        QVERIFY2(hasEvent(QAccessible::Focus, w.txtInputNumber, {}),
                 qPrintable(eventsOf(w.txtInputNumber)));
        QVERIFY2(before.isEmpty(), qPrintable(eventsOf(w.txtInputNumber)));
    }

    // A letter typed in the General Definition Box's list chooses the next unit beginning
    // with it, and the list's current row moves with it: Qt reports the row's focus, which
    // a screen reader speaks, as for the converter window's lists (it reports nothing for a
    // list whose row stays).
    void typedUnitIsAnnounced() {
        QWidget* g = f.openPrepared(QStringLiteral("frmGenDefinition"));
        QVERIFY(g);
        auto* list = g->findChild<QComboBox*>(QStringLiteral("dbcGenDef"));
        QVERIFY(list);
        list->setFocus();
        recordedEvents().clear();
        QTest::keyClick(list, Qt::Key_M);
        QVERIFY(list->currentText().startsWith(u'm'));
        QCOMPARE(list->view()->currentIndex().row(), list->currentIndex());
        QAccessibleInterface* l = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(l->text(QAccessible::Name), QStringLiteral("Select Unit: ") + list->currentText());
    }

    // The texts that change are announced as they change: the entries chosen, the units the
    // number and the result are in, the result, the summary, a definition, an equation line.
    void changesAreAnnounced() {
        auto& w = *f.w;
        recordedEvents().clear();
        qx::test::choose(w.dbcInputUnits, QStringLiteral("feet"));
        qx::test::choose(w.dbcOutputUnits, QStringLiteral("meters"));
        QTest::keyClicks(w.txtInputNumber, QStringLiteral("3"));
        w.cmdConvert->click();
        QCoreApplication::processEvents();
        QVERIFY2(hasEvent(QAccessible::ValueChanged, w.dbcInputUnits, QStringLiteral("feet")),
                 qPrintable(eventsOf(w.dbcInputUnits)));
        QVERIFY(hasEvent(QAccessible::ValueChanged, w.dbcOutputUnits, QStringLiteral("meters")));
        QVERIFY2(
            hasEvent(QAccessible::DescriptionChanged, w.txtInputNumber, QStringLiteral("in feet")),
            qPrintable(eventsOf(w.txtInputNumber)));
        QVERIFY2(
            hasEvent(QAccessible::DescriptionChanged, w.txtOutput, QStringLiteral("in meters")),
            qPrintable(eventsOf(w.txtOutput)));
        QVERIFY2(hasEvent(QAccessible::TextInserted, w.txtOutput, QStringLiteral("0.91")) ||
                     hasEvent(QAccessible::TextUpdated, w.txtOutput, QStringLiteral("0.91")),
                 qPrintable(eventsOf(w.txtOutput)));
        QVERIFY2(hasEvent(QAccessible::NameChanged, w.lblResultBox, QStringLiteral("meters")),
                 qPrintable(eventsOf(w.lblResultBox)));
        QVERIFY(hasEvent(QAccessible::NameChanged, w.lblInputUnits, QStringLiteral("feet")));
        // The number box, where the focus stays, begins its description with the result.
        QVERIFY2(hasEvent(QAccessible::DescriptionChanged, w.txtInputNumber,
                          QStringLiteral("Result: 0.91 meters.")),
                 qPrintable(eventsOf(w.txtInputNumber)));

        // An open definition window follows the input unit; its new text is announced.
        w.mnuHelpDefInput->trigger();
        QWidget* definition = f.window(QStringLiteral("frmInDefinition"));
        QVERIFY(definition);
        auto* box = definition->findChild<QPlainTextEdit*>(QStringLiteral("txtInDefinition"));
        recordedEvents().clear();
        qx::test::choose(w.dbcInputUnits, QStringLiteral("inches"));
        QCoreApplication::processEvents();
        QVERIFY2(hasEvent(QAccessible::TextUpdated, box, QStringLiteral("INCH")),
                 qPrintable(eventsOf(box)));
        QVERIFY2(hasEvent(QAccessible::DescriptionChanged, box, QStringLiteral("Inches")),
                 qPrintable(eventsOf(box)));
        QVERIFY(hasEvent(QAccessible::DescriptionChanged, w.txtInputNumber,
                         QStringLiteral("in inches")));

        // The equation line follows the factor typed, as the factor box's description.
        QWidget* sheet = f.openPrepared(QStringLiteral("frmAddSimple"));
        QVERIFY(sheet);
        auto* mult = sheet->findChild<QLineEdit*>(QStringLiteral("txtConversionMult"));
        auto* equation = sheet->findChild<QLabel*>(QStringLiteral("lblConversionEquation"));
        recordedEvents().clear();
        f.type(sheet, "txtConversionMult", QStringLiteral("0.5"));
        QCoreApplication::processEvents();
        const QString line = equation->text().simplified();
        QVERIFY(line.contains(QStringLiteral("0.5")));
        QVERIFY2(hasEvent(QAccessible::DescriptionChanged, mult, line), qPrintable(eventsOf(mult)));
        QCOMPARE(QAccessible::queryAccessibleInterface(mult)->text(QAccessible::Description), line);
    }

    // A message box is announced with its title as its name and its text as its description,
    // and its text is one of its parts.
    void messageBoxIsReadable_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("one line") << QStringLiteral("Values must be between -1.79 E+308 and "
                                                    "179 E+308");
        QTest::newRow("lines") << QStringLiteral("Problem:\r\n--------------------\r\nUnable to "
                                                 "find Quantix database!");
    }
    void messageBoxIsReadable() {
        QFETCH(QString, text);
        qx::platform::setBoxResponder({});
        QString name, description;
        QStringList parts;
        QAccessible::Role role = QAccessible::NoRole;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
            name = iface->text(QAccessible::Name);
            description = iface->text(QAccessible::Description);
            role = iface->role();
            for (int i = 0; i < iface->childCount(); ++i)
                parts << iface->child(i)->text(QAccessible::Name);
            box->button(QMessageBox::Ok)->click();
        });
        qx::platform::messageBox(f.w.get(), {QStringLiteral("Please Note:"), text,
                                             qx::platform::BoxIcon::Exclamation,
                                             qx::platform::BoxButtons::Ok});
        QCOMPARE(name, QStringLiteral("Please Note:"));
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(description, text);
        QVERIFY2(parts.contains(text), qPrintable(parts.join(u'|')));
    }

    // The control with the focus looks different from itself without it, by a contrast a
    // user can see, in a light and in a dark palette.
    void focusIsVisible_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("window");
        for (bool dark : {false, true})
            for (const char* window :
                 {"frmQuantix", "frmInDefinition", "frmGenDefinition", "frmReadMe", "frmAbout",
                  "frmAddSimple", "frmAddSecondary", "frmAllconversions"})
                QTest::addRow("%s %s", dark ? "dark" : "light", window)
                    << dark << QString::fromLatin1(window);
    }
    void focusIsVisible() {
        QFETCH(bool, dark);
        QFETCH(QString, window);
        const QPalette before = QApplication::palette();
        const int flash = QApplication::cursorFlashTime();
        auto restore = qScopeGuard([&] {
            QApplication::setPalette(before);
            QApplication::setCursorFlashTime(flash);
        });
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        QApplication::setCursorFlashTime(0); // a caret that stays on, for a steady picture
        QWidget* w = f.openPrepared(window);
        QVERIFY(w);
        const QList<QWidget*> walk = tabWalk(w);
        QVERIFY(walk.size() >= 2);
        QStringList unseen;
        for (qsizetype i = 0; i < walk.size(); ++i) {
            QWidget* c = walk[i];
            QWidget* other = walk[(i + 1) % walk.size()];
            other->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            const QImage plain = c->grab().toImage();
            c->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            const QImage focused = c->grab().toImage();
            const int changed = visibleChange(plain, focused);
            // At least a line as long as the control is high, a caret or a frame.
            if (changed < std::min(c->height(), 10))
                unseen << QStringLiteral("%1 (%2 px)").arg(label(controlOf(c))).arg(changed);
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(u' ')));
    }
};

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
