// Number entry: the key filter of the input box, the keypad, and the handling of every
// change of the input text. The rules themselves are in engine/keyfilter.

#include "converter/frmquantix.h"
#include "converter/storequantityunits.h"
#include "engine/keyfilter.h"
#include "engine/numbertext.h"
#include "engine/pasterule.h"
#include "platform/messagebox.h"
#include "platform/pasteguard.h"
#include "platform/problemmark.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace qx::converter {

namespace engine = qx::engine;

namespace {

engine::InputBox boxOf(const QLineEdit* edit) {
    engine::InputBox box;
    box.text = edit->text();
    if (edit->hasSelectedText()) {
        box.selStart = edit->selectionStart();
        box.selLength = int(edit->selectedText().size());
    } else {
        box.selStart = edit->cursorPosition();
    }
    return box;
}

// The code of a key press that the filter knows besides typed characters (Backspace, Enter,
// the clipboard keys); 0 for any other key.
char16_t commandCode(const QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy))
        return engine::kKeyCtrlC;
    if (e->matches(QKeySequence::Cut))
        return engine::kKeyCtrlX;
    if (e->matches(QKeySequence::Paste))
        return engine::kKeyCtrlV;
    switch (e->key()) {
    case Qt::Key_Backspace:
        return engine::kKeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return engine::kKeyEnter;
    default:
        return 0;
    }
}

} // namespace

void frmQuantix::setInputBox(const engine::InputBox& box) {
    if (txtInputNumber->text() != box.text)
        txtInputNumber->setText(box.text); // runs the change handling
    if (box.selLength > 0)
        txtInputNumber->setSelection(box.selStart, box.selLength);
    else
        txtInputNumber->setCursorPosition(
            std::min<int>(box.selStart, txtInputNumber->text().size()));
}

void frmQuantix::keypadAppend(const engine::InputBox& box) {
    setInputBox(box);
    txtInputNumber->setFocus();
    txtInputNumber->setCursorPosition(int(txtInputNumber->text().size()));
}

bool frmQuantix::txtInputNumber_KeyPress(QKeyEvent* event) {
    if (const char16_t code = commandCode(event))
        return txtInputNumber_Key(code);
    // Every character the box would insert passes the filter, whatever modifier is held
    // (Alt+Q types "q" with no key code of its own).
    const QString typed = platform::insertedText(event);
    if (typed.isEmpty())
        return false; // the box moves the caret or deletes forward itself
    for (QChar c : typed)
        txtInputNumber_Key(c.unicode());
    return true;
}

bool frmQuantix::txtInputNumber_Key(char16_t code) {
    // A mixed input unit takes its parts (engine/mixedentry.h); any other unit one number.
    const engine::MixedEntryRules& mixed = mixedRules(true);
    const auto result = mixed.mixed()
                            ? engine::filterMixedKey(boxOf(txtInputNumber), code, mixed, QLocale())
                            : engine::filterKey(boxOf(txtInputNumber), code, QLocale());
    if (result.outcome == engine::KeyOutcome::Clipboard) {
        // Copy, cut and paste go through the box's own clipboard handling.
        setInputBox(result.box);
        return false;
    }
    setInputBox(result.box);
    return true;
}

void frmQuantix::txtInputNumber_Change() {
    platform::clearMark(txtInputNumber);
    // The result shown belonged to the number before: it goes, and Print with it.
    txtOutput->clear();
    mnuFilePrint->setEnabled(false);
    setDecimalControlsEnabled(false, false);
    conversion_.setInputText(txtInputNumber->text(), QLocale());
    const engine::MixedEntryRules& mixed = mixedRules(true);
    inputTypedInParts_ = mixed.mixed() && !conversion_.inputText.isEmpty();
    if (mixed.mixed()) {
        // Leading blanks go, as in one number; the value is the quantity the parts make (the
        // reader checks the range of each), 1 while the box is empty.
        const QString& text = conversion_.inputText;
        qsizetype blanks = 0;
        while (blanks < text.size() && text[blanks] == u' ')
            ++blanks;
        if (blanks > 0) {
            txtInputNumber->setText(text.mid(blanks));
            txtInputNumber->setCursorPosition(int(text.size() - blanks));
            return;
        }
        const engine::MixedValue v =
            engine::readMixedValue(text, mixed, StoreQuantityUnits(unitStore_), QLocale());
        dblInputNumber = text.isEmpty() ? 1 : v.ok() ? v.value : 0;
        conversion_.textValue = dblInputNumber; // what the conversions by number read
        refreshKeypad();
        return;
    }
    const auto change = engine::inputChanged(conversion_.inputText, QLocale());
    if (change.rangeMessage)
        platform::messageBox(this, {engine::kRangeTitle, engine::kRangeMessage,
                                    platform::BoxIcon::Exclamation, platform::BoxButtons::Ok});
    if (change.textChanged) {
        // Writing the shortened text runs this handling again for it.
        txtInputNumber->setText(change.text);
        txtInputNumber->setCursorPosition(int(change.text.size()));
        return;
    }
    dblInputNumber = change.inputNumber;
    refreshKeypad();
}

void frmQuantix::refreshKeypad() {
    const QString& text = conversion_.inputText;
    const engine::MixedEntryRules& mixed = mixedRules(true);
    const engine::KeypadEnabling e = mixed.mixed()
                                         ? engine::mixedKeypadEnabling(text, mixed, QLocale())
                                         : engine::keypadEnabling(text, QLocale());
    cmdCorrect->setEnabled(e.correct);
    cmdEPlus->setEnabled(e.exponents);
    cmdEMinus->setEnabled(e.exponents);
    cmdDecimal->setEnabled(e.decimal);
    cmdSlash->setEnabled(e.slash);
}

void frmQuantix::connectEntry() {
    const std::pair<QPushButton*, QChar> characters[] = {
        {cmdZero, u'0'},  {cmdOne, u'1'},  {cmdTwo, u'2'},  {cmdThree, u'3'},
        {cmdFour, u'4'},  {cmdFive, u'5'}, {cmdSix, u'6'},  {cmdSeven, u'7'},
        {cmdEight, u'8'}, {cmdNine, u'9'}, {cmdSlash, u'/'}};
    for (const auto& [button, c] : characters) {
        const QChar ch = c;
        connect(button, &QPushButton::clicked, this,
                [this, ch] { keypadAppend(engine::appendCharacter(boxOf(txtInputNumber), ch)); });
    }
    // The decimal point key writes the locale's decimal separator ("," in German).
    connect(cmdDecimal, &QPushButton::clicked, this, [this] {
        keypadAppend(
            engine::appendCharacter(boxOf(txtInputNumber), engine::decimalSeparator(QLocale())));
    });
    connect(cmdEPlus, &QPushButton::clicked, this,
            [this] { keypadAppend(engine::appendExponent(boxOf(txtInputNumber), false)); });
    connect(cmdEMinus, &QPushButton::clicked, this,
            [this] { keypadAppend(engine::appendExponent(boxOf(txtInputNumber), true)); });
    connect(cmdCorrect, &QPushButton::clicked, this,
            [this] { keypadAppend(engine::keypadBackspace(boxOf(txtInputNumber))); });
    connect(cmdChangeSign, &QPushButton::clicked, this,
            [this] { keypadAppend(engine::changeSign(boxOf(txtInputNumber))); });
    connect(txtInputNumber, &QLineEdit::textChanged, this, [this] { txtInputNumber_Change(); });
    // Pasted, dropped and composed text: first installed, so the window's own filters (and
    // the Edit menu's claim on the paste keys) see the events before it.
    platform::guardPaste(txtInputNumber, {[this](const QString& text) {
                                              return pasteRule(text).refusal ==
                                                     engine::PasteRefusal::None;
                                          },
                                          [this](const QString& text) { pasteToInput(text); }});
    txtInputNumber->installEventFilter(this);
    txtOutput->installEventFilter(this);
    lblSigDigPlus->installEventFilter(this);
    lblSigDigMinus->installEventFilter(this);
    // The output box takes no typing; Ctrl+C and Ctrl+X work through the Edit menu.
    txtOutput->setReadOnly(true);
}

bool frmQuantix::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInputNumber) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return txtInputNumber_KeyPress(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            txtOutput->deselect();
            Edit_Menu_State();
            break;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
            Edit_Menu_State();
            break;
        default:
            break;
        }
    } else if (watched == txtOutput) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            txtOutput->selectAll();
            txtInputNumber->deselect();
            Edit_Menu_State();
            return true;
        case QEvent::FocusIn:
            txtInputNumber->deselect();
            Edit_Menu_State();
            break;
        default:
            break;
        }
    } else if ((watched == lblSigDigPlus || watched == lblSigDigMinus) &&
               event->type() == QEvent::MouseButtonRelease) {
        auto* label = static_cast<QLabel*>(watched);
        if (label->isEnabled())
            changeDecimals(watched == lblSigDigPlus ? +1 : -1);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace qx::converter
