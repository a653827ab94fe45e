#pragma once
// Chooses an entry of a list as a user does: the entry with that text (case ignored) becomes
// current and the list reports it activated, so the window's choice handler runs.

#include <QComboBox>
#include <QtTest>

namespace qx::test {

// False, with nothing chosen, when the list has no such entry (the benchmarks use this one).
inline bool chooseText(QComboBox* list, const QString& text) {
    const int i = list->findText(text, Qt::MatchFixedString);
    if (i < 0)
        return false;
    list->setCurrentIndex(i);
    emit list->activated(i);
    return true;
}

// In a test: a missing entry fails it.
inline void choose(QComboBox* list, const QString& text) {
    QVERIFY2(chooseText(list, text), qPrintable(text));
}

} // namespace qx::test
