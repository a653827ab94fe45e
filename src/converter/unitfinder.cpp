#include "converter/unitfinder.h"

#include "engine/names.h"
#include "platform/boundlist.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSet>
#include <QVBoxLayout>

namespace qx::converter {

UnitFinder::UnitFinder(qx::platform::BoundList* list, const QString& name,
                       std::function<QList<qx::engine::SearchUnit>()> units)
    : QFrame(list, Qt::Popup), list_(list), read_(std::move(units)) {
    setObjectName(QStringLiteral("fraFind%1Units").arg(name));
    setFrameShape(QFrame::StyledPanel);
    input_ = new QLineEdit(this);
    input_->setObjectName(QStringLiteral("txtFind%1Units").arg(name));
    input_->setPlaceholderText(QStringLiteral("Symbol or words of the name"));
    input_->setAccessibleName(QStringLiteral("Find %1 unit").arg(name.toLower()));
    matches_ = new QListWidget(this);
    matches_->setObjectName(QStringLiteral("lstFind%1Units").arg(name));
    matches_->setAccessibleName(QStringLiteral("Matching units"));
    matches_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(input_);
    layout->addWidget(matches_);
    connect(input_, &QLineEdit::textChanged, this, &UnitFinder::refresh);
    connect(matches_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(matches_->row(item)); });
    input_->installEventFilter(this);
    list_->installEventFilter(this);
}

void UnitFinder::open() {
    search_ = qx::engine::UnitSearch(read_());
    QSet<QString> rows;
    for (int i = 0; i < list_->count(); ++i)
        rows.insert(qx::engine::nameKey(list_->itemText(i)));
    inList_.clear();
    for (const auto& u : search_.units())
        inList_.append(rows.contains(qx::engine::nameKey(u.plural)));
    input_->clear();
    matches_->clear();
    const int width = std::max(list_->width(), list_->fontMetrics().averageCharWidth() * 48);
    const int height = input_->sizeHint().height() + matches_->sizeHintForRow(0) * 0 +
                       list_->fontMetrics().height() * 13;
    QPoint at = list_->mapToGlobal(QPoint(0, list_->height()));
    if (const QScreen* screen = list_->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width)));
        if (at.y() + height > area.bottom())
            at.setY(std::max(area.top(), list_->mapToGlobal(QPoint(0, 0)).y() - height));
    }
    setGeometry(QRect(at, QSize(width, height)));
    show();
    input_->setFocus();
}

void UnitFinder::refresh() {
    matches_->clear();
    const auto hits = search_.find(input_->text(), kShown, [this](int i) { return inList_[i]; });
    for (const auto& hit : hits) {
        const auto& u = search_.units()[hit.unit];
        const QStringList symbols = u.symbols().mid(0, 3);
        QString shown = u.plural;
        if (!symbols.isEmpty())
            shown += QStringLiteral("  (%1)").arg(symbols.join(QStringLiteral(", ")));
        shown += QStringLiteral("  \u2014 ") + u.cls;
        // A symbol in another case is another symbol: offered, and said to be one.
        if (hit.otherCase())
            shown += QStringLiteral("  \u2014 a different symbol: %1, not %2")
                         .arg(hit.text, input_->text().simplified());
        auto* item = new QListWidgetItem(shown, matches_);
        item->setData(Qt::UserRole, u.plural);
        item->setData(kOtherSymbolRole, hit.otherCase());
    }
    // The best match is marked for Enter, unless it is only a symbol in another case: that
    // one is taken only when the user moves to it.
    if (!hits.isEmpty() && !hits.first().otherCase())
        matches_->setCurrentRow(0);
}

void UnitFinder::choose(int row) {
    QListWidgetItem* item = matches_->item(row);
    if (!item)
        return;
    const QString plural = item->data(Qt::UserRole).toString();
    leave();
    // As a choice in the list itself: the text is set and the list's handler runs once.
    list_->setTextAndChoose(plural);
}

void UnitFinder::leave() {
    // Back to the list (a click elsewhere closes the popup and focuses what was clicked).
    close();
    list_->window()->activateWindow();
    list_->setFocus(Qt::PopupFocusReason);
}

bool UnitFinder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == list_) {
        if (key->matches(QKeySequence::Find)) {
            open();
            return true;
        }
        return false;
    }
    if (watched == input_) {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose(matches_->currentRow());
            return true;
        case Qt::Key_Escape:
            leave();
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp: {
            const int step = key->key() == Qt::Key_Down       ? 1
                             : key->key() == Qt::Key_Up       ? -1
                             : key->key() == Qt::Key_PageDown ? kShown
                                                              : -kShown;
            if (matches_->count() > 0)
                matches_->setCurrentRow(
                    std::clamp(matches_->currentRow() + step, 0, matches_->count() - 1));
            return true;
        }
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace qx::converter
