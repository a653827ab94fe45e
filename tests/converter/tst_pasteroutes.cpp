// Every road by which a text reaches a number box that filters its keys: keys typed with Alt,
// Meta or Alt+Shift, an input method's committed text, Shift+Insert, the box's context menu,
// the X11 selection on a middle click, and a drop from another program. Letters never get in,
// and a pasted or dropped text goes in only when it is a number. The converter's input box and
// the factor and test boxes of a worksheet, one table for all.
//
// The middle click needs a platform with a selection clipboard: on the offscreen platform its
// rows are skipped, and the X11 run of this test (under Xvfb) covers them.

#include "support/toplevels.h"
#include "worksheets/frmaddsimple.h"
#include "worksheets/worksheetfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

using qx::worksheets::frmAddSimple;

class TestPasteRoutes : public QObject {
    Q_OBJECT

    qx::test::WorksheetFixture f;

    static QClipboard* clipboard() { return QApplication::clipboard(); }

    QLineEdit* box(const QString& name) {
        if (name == QLatin1String("txtInputNumber"))
            return f.w->txtInputNumber;
        qx::windows::openAddSimple(*f.w);
        auto* sheet = f.find<frmAddSimple>("frmAddSimple");
        return sheet ? sheet->findChild<QLineEdit*>(name) : nullptr;
    }

    static void typeWith(QLineEdit* box, const QString& text, Qt::KeyboardModifiers held) {
        for (QChar c : text)
            QTest::keyClick(box, c.toLatin1(), c.isLetter() ? held : Qt::NoModifier);
    }

    // Runs the Paste of the box's context menu, however the menu is shown (a menu the line
    // edit runs itself blocks until it is closed).
    static void pasteFromContextMenu(QLineEdit* box) {
        bool done = false;
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [&done, poll] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                if (a->text().startsWith(QLatin1String("&Paste"))) {
                    a->trigger();
                    break;
                }
            menu->close();
            done = true;
            poll->stop();
        });
        poll->start();
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        QTRY_VERIFY(done);
        delete poll;
    }

    static void drop(QLineEdit* box, const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &dropped);
    }

private slots:
    void init() { f.setUp(); }
    void cleanup() {
        f.tearDown();
        clipboard()->clear();
    }

    void everyRoadPassesTheBoxRules_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("text");   // typed, committed, pasted or dropped
        QTest::addColumn<QString>("before"); // the box's text before
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("message"); // a refused paste says so
        struct Row {
            const char* route;
            const char* text;
            const char* before;
            const char* after;
            bool message;
        };
        const Row input[] = {
            {"alt", "2q6q", "", "26", false},
            {"meta", "2q6q", "", "26", false},
            {"alt+shift", "2Q6Q", "", "26", false},
            {"input method", "q", "2", "2", false},
            {"input method", "5", "2", "25", false},
            {"input method", "e", "2", "2 E", false}, // as the key filter types it
            {"shift+insert", "not a number", "3", "3", true},
            {"shift+insert", "12.5", "3", "12.5", false},
            {"context menu", "12abc", "3", "3", true},
            {"context menu", "1,234.5", "3", "1234.5", false},
            {"middle click", "12abc", "3", "3", true},
            {"middle click", "7", "3", "7", false},
            {"drop", "9 apples", "3", "3", false},
            {"drop", "1.5e3", "3", "1.5 E+3", false},
        };
        const Row factor[] = {
            {"alt", "2q6q", "", "26", false},
            {"input method", "q", "2", "2", false},
            {"shift+insert", "not a number", "2", "2", true},
            {"shift+insert", "0,3048", "2", "0.3048", false},
            {"context menu", "12abc", "2", "2", true},
            {"context menu", "1.5E-3", "2", "1.5E-3", false},
            {"middle click", "12abc", "2", "2", true},
            {"middle click", "-40", "2", "-40", false},
            {"drop", "9 apples", "2", "2", false},
            {"drop", "3/4", "2", "2", false}, // no fractions in a factor
            {"drop", "1e5", "2", "1e5", false},
        };
        const Row addition[] = {
            {"shift+insert", "5 kg", "1", "1", true},
            {"drop", "12", "1", "12", false},
        };
        auto add = [](const char* boxName, const auto& rows) {
            for (const Row& r : rows)
                QTest::addRow("%s %s \"%s\"", boxName, r.route, r.text)
                    << QString::fromLatin1(boxName) << QString::fromLatin1(r.route)
                    << QString::fromLatin1(r.text) << QString::fromLatin1(r.before)
                    << QString::fromLatin1(r.after) << r.message;
        };
        add("txtInputNumber", input);
        add("txtConversionMult", factor);
        add("txtConversionAddition", addition);
    }
    void everyRoadPassesTheBoxRules() {
        QFETCH(QString, box);
        QFETCH(QString, route);
        QFETCH(QString, text);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, message);
        if (route == QLatin1String("middle click") && !clipboard()->supportsSelection())
            QSKIP("this platform has no selection clipboard");
        QLineEdit* edit = this->box(box);
        QVERIFY(edit);
        edit->window()->activateWindow();
        edit->setFocus();
        edit->setText(before);
        edit->setCursorPosition(int(before.size()));
        f.boxes.clear();

        if (route == QLatin1String("alt"))
            typeWith(edit, text, Qt::AltModifier);
        else if (route == QLatin1String("meta"))
            typeWith(edit, text, Qt::MetaModifier);
        else if (route == QLatin1String("alt+shift"))
            typeWith(edit, text, Qt::AltModifier | Qt::ShiftModifier);
        else if (route == QLatin1String("input method")) {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(edit, &event);
        } else if (route == QLatin1String("shift+insert")) {
            clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (route == QLatin1String("context menu")) {
            clipboard()->setText(text);
            pasteFromContextMenu(edit);
        } else if (route == QLatin1String("middle click")) {
            clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
        } else if (route == QLatin1String("drop")) {
            drop(edit, text);
        } else {
            QFAIL("unknown route");
        }
        QCOMPARE(edit->text(), after);
        QCOMPARE(f.boxes.size(), message ? 1 : 0);
        if (message)
            QVERIFY2(f.boxes[0].text.contains(text), qPrintable(f.boxes[0].text));
    }
};

QTEST_MAIN(TestPasteRoutes)
#include "tst_pasteroutes.moc"
