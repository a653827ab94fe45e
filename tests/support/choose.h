#pragma once
// Chooses an entry of a list as a user does: the entry with that text (case ignored) becomes
// current and the list reports it activated, so the window's choice handler runs.

#include <QComboBox>
#include <QtTest>

namespace qx::test {

inline void choose(QComboBox* list, const QString& text) {
    const int i = list->findText(text, Qt::MatchFixedString);
    QVERIFY2(i >= 0, qPrintable(text));
    list->setCurrentIndex(i);
    emit list->activated(i);
}

} // namespace qx::test
