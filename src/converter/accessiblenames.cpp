#include "converter/accessiblenames.h"

#include "converter/frmquantix.h"
#include "platform/accessibility.h"
#include "platform/announcement.h"
#include "platform/boundlist.h"
#include "platform/focusring.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace qx::converter {

namespace {

using platform::captionFor;
using platform::setSpokenDescription;
using platform::setSpokenName;
using platform::spokenCaption;

// A caption as it is said: arrows read "to", the degree sign "degrees".
QString said(const QString& caption) {
    static const QRegularExpression arrow(QStringLiteral("\\s*-+>\\s*"));
    QString text = spokenCaption(caption);
    text.replace(arrow, QStringLiteral(" to "));
    text.replace(QStringLiteral("°"), QStringLiteral("degrees"));
    return text.simplified();
}

// The menu key (or Shift+F10) on a unit list does what a right click does: it opens the
// unit's definition window.
class ListMenuKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter also sees the events of a list being destroyed, when it is no longer
        // a BoundList.
        auto* list = qobject_cast<platform::BoundList*>(watched);
        if (!list)
            return false;
        switch (event->type()) {
        case QEvent::ContextMenu:
            if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
                return false;
            emit list->mouseReleased(2);
            return true;
        case QEvent::ShortcutOverride: // Shift+F10 is this list's, not a shortcut's
            if (!isShiftF10(event))
                return false;
            event->accept();
            return true;
        case QEvent::KeyPress:
            if (!isShiftF10(event))
                return false;
            emit list->mouseReleased(2);
            return true;
        default:
            return false;
        }
    }

private:
    static bool isShiftF10(QEvent* event) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->key() == Qt::Key_F10 &&
               (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
    }
};

// The names and descriptions that follow the units chosen and the saved defaults.
void follow(frmQuantix& w) {
    const QString in = w.strUserInputUnits, out = w.strUserOutputUnits;
    QString number = in.isEmpty() ? QStringLiteral("The number to convert; no From unit chosen")
                                  : QStringLiteral("The number to convert, in ") + in;
    if (const QString parts = w.inputPartsCaption(); !parts.isEmpty())
        number += QStringLiteral(": its parts %1, separated by blanks").arg(parts);
    number += QStringLiteral(". F9 changes its sign.");
    // The focus stays in the number box when the user converts: its description then begins
    // with the result, which a screen reader reads out as the description changes.
    if (const QString result = w.txtOutput->text(); !result.isEmpty())
        number.prepend(QStringLiteral("Result: ") + result +
                       (out.isEmpty() ? QString() : u' ' + out) + QStringLiteral(". "));
    setSpokenDescription(w.txtInputNumber, number);
    QString result = out.isEmpty() ? QStringLiteral("The converted number; no To unit chosen")
                                   : QStringLiteral("The converted number, in ") + out;
    if (const QString exact = w.exactResultText();
        !exact.isEmpty() && !w.txtOutput->text().isEmpty())
        result += QStringLiteral(". Exact value: ") + exact;
    setSpokenDescription(w.txtOutput, result);
    setSpokenName(w.cmdUseDefOne,
                  QStringLiteral("Default conversion 1: ") + said(w.cmdUseDefOne->text()));
    setSpokenName(w.cmdUseDefTwo,
                  QStringLiteral("Default conversion 2: ") + said(w.cmdUseDefTwo->text()));
}

// What a command ended in, spoken where the focus is: the problem Convert showed, or the
// result with its unit ("1.52 meters"), converted or shown with other decimals.
void announceOutcome(frmQuantix& w, bool converted) {
    if (converted && !w.lblError->isHidden() && !w.lblError->text().isEmpty()) {
        platform::announce(&w, w.lblError->text().simplified());
        return;
    }
    const QString result = w.txtOutput->text();
    if (result.isEmpty())
        return;
    const QString unit = w.strUserOutputUnits;
    platform::announce(&w, unit.isEmpty() ? result : result + u' ' + unit);
}

} // namespace

void setUpAccessibility(frmQuantix& w) {
    platform::installAccessibleLists();

    captionFor(w.lblClass, w.dbcUnitClass);
    captionFor(w.lblFrom, w.dbcInputUnits, QStringLiteral(" unit"));
    captionFor(w.lblTo, w.dbcOutputUnits, QStringLiteral(" unit"));
    const QString definitions = QStringLiteral(" The menu key or Shift+F10 shows its definition.");
    setSpokenDescription(w.dbcInputUnits,
                         QStringLiteral("The unit to convert from.") + definitions);
    setSpokenDescription(w.dbcOutputUnits, QStringLiteral("The unit to convert to.") + definitions);
    setSpokenName(w.txtInputNumber, QStringLiteral("Input number"));
    setSpokenName(w.txtOutput, QStringLiteral("Result"));
    captionFor(w.lblSigDigMinus, w.cmdSigDigMinus);
    captionFor(w.lblSigDigPlus, w.cmdSigDigPlus);
    setSpokenDescription(w.lblResultBox, QStringLiteral("Summary of the conversion"));
    setSpokenDescription(w.lblConversionFactors, QStringLiteral("The two conversion factors"));
    setSpokenDescription(w.lblError, QStringLiteral("Problem with the conversion"));

    // The keypad takes no focus: its keys are typed into the number box, and F9 changes the
    // sign. Named all the same, for a screen reader's review of the window.
    const std::pair<QPushButton*, const char*> keys[] = {
        {w.cmdZero, "Zero"},
        {w.cmdOne, "One"},
        {w.cmdTwo, "Two"},
        {w.cmdThree, "Three"},
        {w.cmdFour, "Four"},
        {w.cmdFive, "Five"},
        {w.cmdSix, "Six"},
        {w.cmdSeven, "Seven"},
        {w.cmdEight, "Eight"},
        {w.cmdNine, "Nine"},
        {w.cmdDecimal, "Decimal point"},
        {w.cmdSlash, "Fraction slash"},
        {w.cmdEPlus, "E to positive power"},
        {w.cmdEMinus, "E to negative power"},
        {w.cmdChangeSign, "Change sign"},
        {w.cmdCorrect, "Backspace"},
    };
    for (const auto& [key, name] : keys)
        setSpokenName(key, QString::fromLatin1(name));

    // Reverse stands between the two unit lists.
    QWidget::setTabOrder(w.dbcInputUnits, w.cmdReverse);
    QWidget::setTabOrder(w.cmdReverse, w.dbcOutputUnits);

    auto* menuKey = new ListMenuKey(&w);
    w.dbcInputUnits->installEventFilter(menuKey);
    w.dbcOutputUnits->installEventFilter(menuKey);
    auto* changeSign = new QAction(&w);
    changeSign->setObjectName(QStringLiteral("keyChangeSign"));
    changeSign->setShortcut(QKeySequence(Qt::Key_F9));
    changeSign->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(changeSign, &QAction::triggered, w.cmdChangeSign, &QPushButton::click);
    w.addAction(changeSign);

    // The outcome of a command that shows a result or a problem away from the focus. These
    // connections follow the window's own, so the command has run when they do.
    QObject::connect(w.cmdConvert, &QAbstractButton::clicked, &w,
                     [&w] { announceOutcome(w, true); });
    for (QAbstractButton* format : std::initializer_list<QAbstractButton*>{
             w.cmdSigDigMinus, w.cmdSigDigPlus, w.optDecimal, w.optScientific})
        QObject::connect(format, &QAbstractButton::clicked, &w,
                         [&w] { announceOutcome(w, false); });

    platform::followChanges(&w, [&w] { follow(w); });
    platform::showFocusRing(&w);
}

} // namespace qx::converter
