#include "platform/boundlist.h"

#include "database/datasource.h"
#include "database/nocase.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qx::platform {

BoundList::BoundList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMaxVisibleItems(20);
    // A choice by mouse or keyboard in the popup.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (onChoice_ && !quiet_)
            onChoice_();
    });
}

void BoundList::bind(qx::db::DataSource* source, const QString& column) {
    source_ = source;
    column_ = column;
}

void BoundList::refill() {
    quiet_ = true;
    clear();
    if (source_) {
        const auto& r = source_->results();
        const int column = r.columnIndex(column_);
        if (column >= 0) {
            QStringList items;
            items.reserve(r.rowCount());
            for (int row = 0; row < r.rowCount(); ++row)
                items << r.valueAt(row, column).toString();
            addItems(items);
        }
    }
    setCurrentIndex(-1);
    fitPopupToContents();
    quiet_ = false;
}

QString BoundList::text() const { return currentIndex() < 0 ? QString() : currentText(); }

void BoundList::setTextQuietly(const QString& text) {
    quiet_ = true;
    int found = -1;
    if (!text.isEmpty()) {
        for (int i = 0; i < count(); ++i) {
            if (qx::db::compareNoCase(itemText(i), text) == 0) {
                found = i;
                break;
            }
        }
    }
    setCurrentIndex(found);
    quiet_ = false;
}

void BoundList::setTextAndChoose(const QString& text) {
    setTextQuietly(text);
    if (onChoice_)
        onChoice_();
}

void BoundList::fitPopupToContents() {
    int widest = width();
    const QFontMetrics fm(view()->font());
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(itemText(i)) + 40);
    view()->setMinimumWidth(widest);
}

void BoundList::keyReleaseEvent(QKeyEvent* event) {
    QComboBox::keyReleaseEvent(event);
    // Every key released while the list has the focus counts as a choice (arrow keys
    // change the entry without opening the popup).
    if (onChoice_ && !quiet_ && !event->isAutoRepeat() && event->key() != Qt::Key_Tab &&
        event->key() != Qt::Key_Backtab)
        onChoice_();
}

void BoundList::mouseReleaseEvent(QMouseEvent* event) {
    QComboBox::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit mouseReleased(1);
    else if (event->button() == Qt::RightButton)
        emit mouseReleased(2);
}

} // namespace qx::platform
