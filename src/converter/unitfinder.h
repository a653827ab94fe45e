#pragma once
// Finding a unit of a unit list by symbol or by any words of its name: Ctrl+F on the list
// opens a search line under it, with the units that match as one types, best first, each
// shown with its symbols and class; a symbol that matches only ignoring case ("MM" for "Mm"
// or "mm") is offered as a different symbol and not marked for Enter. Enter (or a click) chooses
// the unit in the list exactly as choosing it there would: the list's text is set and its choice
// handler runs. Only the list's own rows are offered, so a chosen class keeps its meaning. Nothing
// about the list itself changes: its prefix type-ahead, drop-down and handlers stay as they are.

#include "engine/unitsearch.h"

#include <QFrame>
#include <functional>

class QLineEdit;
class QListWidget;

namespace qx::platform {
class BoundList;
}

namespace qx::converter {

class UnitFinder : public QFrame {
    Q_OBJECT
public:
    // `name` names the side ("Input" / "Output") in the objectNames: fraFindInputUnits,
    // txtFindInputUnits, lstFindInputUnits. `units` reads every unit with its aliases when
    // the search opens, so units added since are found too.
    UnitFinder(qx::platform::BoundList* list, const QString& name,
               std::function<QList<qx::engine::SearchUnit>()> units);

    // Opens the search under the list (what Ctrl+F on the list does).
    void open();

    QLineEdit* input() const { return input_; }
    QListWidget* matches() const { return matches_; }

    static constexpr int kShown = 12; // matches offered at a time
    // Item data of a match that is a symbol equal to the typed text only ignoring case.
    static constexpr int kOtherSymbolRole = Qt::UserRole + 1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void choose(int row);
    void leave();

    qx::platform::BoundList* list_;
    std::function<QList<qx::engine::SearchUnit>()> read_;
    qx::engine::UnitSearch search_;
    QList<bool> inList_; // per unit of search_: one of the list's rows now
    QLineEdit* input_;
    QListWidget* matches_;
};

} // namespace qx::converter
