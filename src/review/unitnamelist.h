#pragma once
// The review window's list of the user's units. The user can type into it: each key press
// reports the text as it stood before the key (the unit typed so far is loaded while the
// next letter goes in), and an entry chosen from the drop-down or confirmed with Enter is
// reported as a choice. Entries are matched ignoring case. The box the user types into is
// known to a screen reader by the list's name.

#include <QComboBox>

namespace qx::review {

class UnitNameList : public QComboBox {
    Q_OBJECT
public:
    explicit UnitNameList(QWidget* parent = nullptr);

    // Replaces the entries; the typed text stays as it was.
    void setEntries(const QStringList& names);
    QString text() const;
    // Sets the text from the program; no handler runs.
    void setText(const QString& text);

signals:
    // A key is about to go in; text() is still the text before it.
    void keyPressing();
    // An entry was chosen from the drop-down or confirmed with Enter.
    void chosen();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameTheEditor(); // the line edit takes the list's accessible name
};

} // namespace qx::review
