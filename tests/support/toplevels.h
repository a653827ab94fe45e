#pragma once
// Deletes every top-level window a test left behind, children with their parents.

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace qx::test {

inline void deleteTopLevelWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    for (const auto& w : windows)
        delete w.data();
}

} // namespace qx::test
