#include "platform/boundlist.h"

#include "database/datasource.h"
#include "database/nocase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStylePainter>
#include <QToolTip>

namespace qx::platform {

namespace {

// Styles that open a closed list as a menu over the whole screen height (Fusion's popup
// placed at the current entry) ignore the number of visible rows; this one keeps the list
// to its rows with a scroll bar.
class ListPopupStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

qint64 nowMs() {
    return QDeadlineTimer::current().deadline();
}

} // namespace

BoundList::BoundList(QWidget* parent) : QComboBox(parent), model_(new QStringListModel(this)) {
    setEditable(false);
    // A plain string model fills a thousand entries at once, where adding items one by one
    // would cost tens of milliseconds per list.
    setModel(model_);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMaxVisibleItems(20);
    auto* popupStyle = new ListPopupStyle;
    popupStyle->setParent(this);
    setStyle(popupStyle);
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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

void BoundList::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QString BoundList::shownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The label is drawn inset by a pixel at either side.
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, field.width() - 2);
}

bool BoundList::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !text().isEmpty()) {
        const QString hint = toolTip();
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           hint.isEmpty() ? text() : hint + QLatin1Char('\n') + text(), this);
        return true;
    }
    return QComboBox::event(event);
}

void BoundList::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (plain && event->key() == Qt::Key_Space && lastSearchKey_ >= 0 &&
        nowMs() - lastSearchKey_ < QApplication::keyboardInputInterval()) {
        // Handed on as a character without a key of its own, the blank joins the search.
        QKeyEvent blank(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral(" "));
        QComboBox::keyPressEvent(&blank);
        lastSearchKey_ = nowMs();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool searchKey =
        plain && !typed.isEmpty() && typed.at(0).isPrint() && event->key() != Qt::Key_Space;
    lastSearchKey_ = searchKey ? nowMs() : -1;
    QComboBox::keyPressEvent(event);
}

void BoundList::chooseAsTyped(int row) {
    if (row < 0 || row >= count())
        return;
    view()->setCurrentIndex(model()->index(row, modelColumn()));
    setCurrentIndex(row);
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
