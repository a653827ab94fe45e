#pragma once
// A converter window on a temporary program folder holding the small fixture database, and
// the steps a user takes on a worksheet: typing, replacing a box's text, pressing buttons,
// answering message boxes.

#include "support/toplevels.h"
#include "support/windowfixture.h"
#include "worksheets/open.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace qx::test {

class WorksheetFixture : public ConverterWindow {
public:
    void setUp() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        fixtureFolder();
        reopen();
    }
    void tearDown() { close(); } // the worksheets go with the converter window

    template <typename W> W* find(const char* name) { return qobject_cast<W*>(shownWindow(name)); }

    int units() { return count(QStringLiteral("SELECT count(*) FROM Allconversions")); }
    int primaries() { return count(QStringLiteral("SELECT count(*) FROM Primaryconversion")); }

    // The converter window becomes active again: asked to, it re-reads its lists.
    void refillConverter() {
        QVERIFY(w->bNeedsRefill);
        w->Form_Activate();
        QVERIFY(!w->bNeedsRefill);
    }
    // Converts in the converter window and returns the output box's text.
    QString convert(const QString& in, const QString& out, const QString& number) {
        choose(w->dbcInputUnits, in);
        choose(w->dbcOutputUnits, out);
        w->txtInputNumber->clear();
        QTest::keyClicks(w->txtInputNumber, number);
        QTest::mouseClick(w->cmdConvert, Qt::LeftButton);
        return w->txtOutput->text();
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
