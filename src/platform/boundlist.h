#pragma once
// A drop-down list filled from one column of a data source. Its text is empty (index -1)
// or one of its rows. Setting the text from the program counts as a choice: the caller's
// choice handler runs once, whichever Qt signals fire.

#include <QComboBox>
#include <QStringListModel>
#include <functional>

namespace qx::db {
class DataSource;
}

namespace qx::platform {

class BoundList : public QComboBox {
    Q_OBJECT
public:
    explicit BoundList(QWidget* parent = nullptr);

    void bind(qx::db::DataSource* source, const QString& column);
    // Re-reads the rows of the data source's current result; the text becomes empty.
    void refill();
    QString text() const;
    // Sets the text (empty, or an entry matched ignoring case) and runs the choice handler.
    void setTextAndChoose(const QString& text);
    // Sets the text without running the handler.
    void setTextQuietly(const QString& text);
    // Makes the row the chosen entry as a search typed into the list does: the list's
    // current row moves with it, which a screen reader speaks as the entry chosen. The
    // choice handler is not run.
    void chooseAsTyped(int row);
    void setChoiceHandler(std::function<void()> handler) { onChoice_ = std::move(handler); }
    void showPopup() override;
    // The entry as the closed list shows it: elided in the middle when it is too wide.
    QString shownText() const;

signals:
    void mouseReleased(int button); // 1 left, 2 right

protected:
    // A long entry is shown elided in the middle (the end tells similar names apart).
    void paintEvent(QPaintEvent* event) override;
    // The tool tip adds the whole chosen entry after the list's own hint.
    bool event(QEvent* event) override;
    // A blank continues a type-ahead search under way, so "degrees F" can be typed; otherwise
    // Space opens the list.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    qx::db::DataSource* source_ = nullptr;
    QString column_;
    std::function<void()> onChoice_;
    bool quiet_ = false;
    QStringListModel* model_;
    int popupWidth_ = -1;       // the widest entry, measured when the popup first opens
    qint64 lastSearchKey_ = -1; // when the last type-ahead key was pressed (ms, monotonic)
};

} // namespace qx::platform
