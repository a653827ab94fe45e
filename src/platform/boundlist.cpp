#include "platform/boundlist.h"

#include "database/datasource.h"
#include "database/nocase.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qx::platform {

BoundList::BoundList(QWidget* parent) : QComboBox(parent), model_(new QStringListModel(this)) {
    setEditable(false);
    // A plain string model fills a thousand entries at once, where adding items one by one
    // would cost tens of milliseconds per list.
    setModel(model_);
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
    QStringList items;
    if (source_) {
        const auto& r = source_->results();
        const int column = r.columnIndex(column_);
        if (column >= 0) {
            items.reserve(r.rowCount());
            for (int row = 0; row < r.rowCount(); ++row)
                items << r.valueAt(row, column).toString();
        }
    }
    model_->setStringList(items);
    setCurrentIndex(-1);
    popupWidth_ = -1;
    quiet_ = false;
}

QString BoundList::text() const {
    return currentIndex() < 0 ? QString() : currentText();
}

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

void BoundList::showPopup() {
    // The drop-down is wide enough to show the longest entry in full.
    if (popupWidth_ < 0) {
        const QFontMetrics fm(view()->font());
        popupWidth_ = width();
        for (const QString& item : model_->stringList())
            popupWidth_ = std::max(popupWidth_, fm.horizontalAdvance(item) + 40);
    }
    view()->setMinimumWidth(popupWidth_);
    QComboBox::showPopup();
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
