#pragma once
// A converter window on a temporary program folder holding the small fixture database, and
// the steps a user takes on a worksheet: typing, replacing a box's text, pressing buttons,
// answering message boxes.

#include "converter/frmquantix.h"
#include "converter/openers.h"
#include "database/connection.h"
#include "platform/boundlist.h"
#include "platform/messagebox.h"
#include "support/choose.h"
#include "support/fixturedb.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <memory>

namespace qx::test {

class WorksheetFixture {
public:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<qx::converter::frmQuantix> main;
    QList<qx::platform::BoxRequest> boxes;
    // Answers for the coming message boxes, in order; Yes (or OK) when none is left. A
    // callback runs while its box is open.
    std::deque<qx::platform::BoxAnswer> answers;
    std::function<void(const qx::platform::BoxRequest&)> whileOpen;

    QString dbPath() const { return dir->filePath(QStringLiteral("conversions.mdb")); }

    void setUp() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        dir = std::make_unique<QTemporaryDir>();
        createFixture(dbPath(), QStringLiteral("wren"));
        boxes.clear();
        answers.clear();
        whileOpen = nullptr;
        qx::platform::setBoxResponder([this](const qx::platform::BoxRequest& r) {
            boxes << r;
            if (whileOpen)
                whileOpen(r);
            if (!answers.empty()) {
                auto a = answers.front();
                answers.pop_front();
                return a;
            }
            return r.buttons == qx::platform::BoxButtons::YesNo ? qx::platform::BoxAnswer::Yes
                                                                : qx::platform::BoxAnswer::Ok;
        });
        main = std::make_unique<qx::converter::frmQuantix>(dir->path());
        main->show();
    }
    void tearDown() {
        main.reset(); // takes the worksheets with it
        qx::platform::setBoxResponder({});
    }

    template <typename W> W* find(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return qobject_cast<W*>(w);
        return nullptr;
    }

    int count(const QString& sql, const QVariantList& params = {}) {
        auto c = qx::db::Connection::open(dbPath(), QStringLiteral("wren"));
        return c.query(sql, params).valueAt(0, 0).toInt();
    }
    int units() { return count(QStringLiteral("SELECT count(*) FROM Allconversions")); }
    int primaries() { return count(QStringLiteral("SELECT count(*) FROM Primaryconversion")); }

    // The converter window becomes active again: asked to, it re-reads its lists.
    void refillConverter() {
        QVERIFY(main->bNeedsRefill);
        main->Form_Activate();
        QVERIFY(!main->bNeedsRefill);
    }
    // Converts in the converter window and returns the output box's text.
    QString convert(const QString& in, const QString& out, const QString& number) {
        choose(main->dbcInputUnits, in);
        choose(main->dbcOutputUnits, out);
        main->txtInputNumber->clear();
        QTest::keyClicks(main->txtInputNumber, number);
        QTest::mouseClick(main->cmdConvert, Qt::LeftButton);
        return main->txtOutput->text();
    }
    static void choose(QComboBox* list, const QString& text) { qx::test::choose(list, text); }
};

// Types text key by key; letters beyond ASCII arrive as keys that carry their text.
inline void keys(QWidget* box, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, char(c.unicode()));
            continue;
        }
        QString typed(c);
        if (c.isHighSurrogate() && i + 1 < text.size())
            typed += text.at(++i);
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, typed, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, typed, Qt::NoModifier);
    }
}
// Types text at the end of a box.
inline void type(QWidget* box, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(box))
        e->setCursorPosition(int(e->text().size()));
    keys(box, text);
}
// Selects the whole text of a box and types over it.
inline void retype(QLineEdit* box, const QString& text) {
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        keys(box, text);
}
inline void click(QPushButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace qx::test
