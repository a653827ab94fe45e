#pragma once
// The program's top-level windows as a test finds them: the shown one with a name, and
// deleting every one a test left behind, children with their parents.

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace qx::test {

// The shown top-level window with that objectName, or null.
inline QWidget* shownWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

inline void deleteTopLevelWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    for (const auto& w : windows)
        delete w.data();
}

} // namespace qx::test
