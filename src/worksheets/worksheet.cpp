/*
 * Runs the behaviour that the conversion worksheets share: it turns the texts of four factor boxes
 * into doubles, derives the inverse pair while Yes is chosen, redraws equations and buttons, and
 * saves through steps that subclasses supply. An edit of a factor goes through factorChanged(),
 * deriveInverse() and RefreshWorksheet(), and a range failure ends in overflowRecovery(). Key
 * presses and focus changes come in through one event filter. Setting a box's text runs its change
 * handler at once, so flags such as deriving_ and recovering_ mark the changes the code makes
 * itself. The controls must exist before finishSetUp() is called.
 */
#include "worksheets/worksheet.h"

#include "converter/frmquantix.h"
#include "converter/windowopeners.h"
#include "database/programdatabase.h"
#include "database/settings.h"
#include "engine/keyfilter.h"
#include "engine/numbertext.h"
#include "engine/pasterule.h"
#include "engine/worksheetmath.h"
#include "platform/fittext.h"
#include "platform/messagebox.h"
#include "platform/pasteguard.h"
#include "platform/problemmark.h"
#include "worksheets/exactnumbers.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

namespace qx::worksheets {

using platform::BoxAnswer;
using platform::BoxButtons;
using platform::BoxIcon;

// Counts characters rather than UTF-16 units: a high surrogate followed by its low one counts
// once, and a lone surrogate counts by itself. The letter a followed by U+1F600 has size() 3 but
// gives 2.
int characterCount(const QString& text) {
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

namespace {

// Override cursors form a stack in Qt, so a single restore could leave an older one showing; the
// loop pops until none is left.
void resetPointer() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// The key code of a key press as a text box's key filter sees it: its character, or for
// Ctrl with a letter the control character; 0 for keys that type nothing (arrows, Delete).
int keyCode(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return 13;
    if (e->key() == Qt::Key_Backspace)
        return 8;
    // Moving the focus and deleting forward type nothing.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Delete)
        return 0;
    // Ctrl+A to Ctrl+Z become 1 to 26, so Ctrl+V is 21 + 1 = 22. Doing this before text() is read
    // keeps the result independent of what text the platform supplies for the combination.
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    const QString t = e->text();
    if (t.isEmpty())
        return 0;
    return t.at(0).unicode();
}

} // namespace

Worksheet::Worksheet(converter::frmQuantix& main, const QString& objectName, const QString& caption)
    : QWidget(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      main_(main) {
    setObjectName(objectName);
    setWindowTitle(caption);
    // close() also destroys the worksheet, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resetPointer();
}

Worksheet::~Worksheet() = default;

// Wires up the finished window, using the controls without a null check. The two parameters are
// the controls that the subclass chooses; they take the first and fifth places in the tab order.
// Texts set earlier do not reach the change handlers connected here.
void Worksheet::finishSetUp(QWidget* classControl, QWidget* outputControl) {
    classControl_ = classControl;
    const QList<QWidget*> tabOrder = {classControl,
                                      txtInputName,
                                      txtConversionMult,
                                      txtConversionAddition,
                                      outputControl,
                                      optYes,
                                      optNo,
                                      txtInverseMult,
                                      txtInverseAdd,
                                      txtInputTest,
                                      cmdTestConversion,
                                      cmdReverse,
                                      txtInputSingle,
                                      txtInDescription,
                                      txtOutputSingle,
                                      txtOutDescription,
                                      cmdPrimary,
                                      cmdReview,
                                      cmdHelp,
                                      cmdClear,
                                      cmdSave,
                                      cmdExit};
    for (int i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    fitCaptions();

    numberBoxes_ = {txtConversionMult, txtConversionAddition, txtInverseMult, txtInverseAdd,
                    txtInputTest};
    for (QLineEdit* b : numberBoxes_) {
        // Pasted, dropped and composed text passes the number rule; installed first, so the
        // key filter below sees the keys (and drops Ctrl+V) before it.
        platform::guardPaste(b, {[](const QString& text) {
                                     return engine::pasteIntoFactorBox(text).refusal ==
                                            engine::PasteRefusal::None;
                                 },
                                 [this, b](const QString& text) { pasteNumber(b, text); }});
        b->installEventFilter(this);
        selectOnFocus(b);
    }
    selectOnFocus(txtInputName);
    selectOnFocus(txtInputSingle);
    selectOnFocus(txtInDescription);
    limitName(txtInputName);
    limitName(txtInputSingle);
    txtInputName->installEventFilter(this);
    txtInputSingle->installEventFilter(this);
    optYes->installEventFilter(this);
    optNo->installEventFilter(this);

    onEnter(txtInputName, [this] { txtConversionMult->setFocus(); });
    onEnter(txtConversionMult, [this] { txtConversionAddition->setFocus(); });
    onEnter(txtInverseMult, [this] { txtInverseAdd->setFocus(); });
    onEnter(txtInverseAdd, [this] { txtInputTest->setFocus(); });
    onEnter(txtInputTest, [this] { cmdTestConversion_Click(); });
    onEnter(txtInputSingle, [this] { txtInDescription->setFocus(); });

    connect(txtInputName, &QLineEdit::textChanged, this, [this] { txtInputName_Change(); });
    for (QLineEdit* b : {txtConversionMult, txtConversionAddition, txtInverseMult, txtInverseAdd})
        connect(b, &QLineEdit::textChanged, this, [this, b] { factorChanged(b); });
    for (QLineEdit* b : {txtInputSingle, txtOutputSingle, txtInputTest})
        connect(b, &QLineEdit::textChanged, this, [b] { platform::clearMark(b); });
    connect(optYes, &QRadioButton::toggled, this, &Worksheet::optYes_Toggled);
    tabToChosenAnswer();
    connect(cmdTestConversion, &QPushButton::clicked, this, [this] { cmdTestConversion_Click(); });
    connect(cmdReverse, &QPushButton::clicked, this, [this] { cmdReverse_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(cmdReview, &QPushButton::clicked, this, [this] {
        converter::openWindow(converter::Window::Allconversions, main_);
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    });
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { converter::openWindow(converter::Window::Conversions, main_); });
}

void Worksheet::cmdSave_Click() {
    // One save at a time: a click that arrives while the confirmation is open, or queued
    // behind it, finds Save busy or disabled and does nothing.
    if (saving_ || !cmdSave->isEnabled())
        return;
    saving_ = true;
    // The guard clears the flag on each way out of save(), early returns and exceptions included;
    // a flag left set would block Save for the life of the window.
    const auto done = qScopeGuard([this] { saving_ = false; });
    save();
}

// Runs the factor check first, as it needs no database, then the name check, the question and
// store(). A step that fails returns without clearing the worksheet; only a completed store()
// leads to the clearing.
void Worksheet::save() {
    if (!factorsUsable())
        return;
    fixNames();
    auto connection = openDatabase();
    if (!connection)
        return;
    QString problems;
    try {
        problems = nameProblems(*connection);
    } catch (const db::DbError& e) {
        reportFailure(e, true);
        return;
    }
    if (!problems.isEmpty()) {
        showNameProblems(problems, nameAdvice());
        return;
    }
    if (!confirm(saveQuestion())) {
        classControl_->setFocus();
        return;
    }
    try {
        if (!store(*connection))
            return;
    } catch (const db::DbError& e) {
        reportFailure(e, true);
        return;
    }
    // Lets go of this connection before the refill makes the converter's store read the rows, so
    // the two do not overlap.
    connection.reset();
    cmdClear_Click();
    requestRefill();
}

void Worksheet::onEnter(QWidget* box, std::function<void()> action) {
    enter_.insert(box, std::move(action));
    box->installEventFilter(this);
}

void Worksheet::limitName(QLineEdit* box) {
    nameBoxes_ << box;
    box->installEventFilter(this);
}

void Worksheet::selectOnFocus(QWidget* box) {
    selectOnFocus_ << box;
    box->installEventFilter(this);
}

// Applies the paste rule to learn either the reason for a refusal or the text to enter. A refused
// paste leaves the box as it was.
void Worksheet::pasteNumber(QLineEdit* box, const QString& text) {
    const engine::PastedNumber pasted = engine::pasteIntoFactorBox(text);
    if (pasted.refusal != engine::PasteRefusal::None) {
        platform::messageBox(this, {QStringLiteral("Please Note:"),
                                    engine::pasteRefusalText(pasted, text),
                                    platform::BoxIcon::Exclamation, platform::BoxButtons::Ok});
        return;
    }
    // The number replaces the box's text; its change handling runs.
    box->setText(pasted.text);
    box->setCursorPosition(int(pasted.text.size()));
}

void Worksheet::Only_Numbers(int& KeyAscii) {
    KeyAscii = engine::onlyNumbers(KeyAscii);
}

// True when the key is consumed.
bool Worksheet::filterKey(QWidget* box, int code) {
    // Keys that type nothing leave here, before the number rule below, where a 0 would count as a
    // refusal and block the arrows, Tab and Delete.
    if (code == 0)
        return false;
    // Enter runs the box's action if it has one; in a box without one it goes on to the number or
    // name rule like another character.
    if (code == 13) {
        auto it = enter_.find(box);
        if (it != enter_.end()) {
            // The action may close or rebuild parts of the window: run it after the key.
            auto action = it.value();
            action();
            return true;
        }
    }
    auto* edit = qobject_cast<QLineEdit*>(box);
    if (edit && numberBoxes_.contains(edit)) {
        int key = code;
        Only_Numbers(key);
        return key == 0;
    }
    // The name rule is given the length in whole characters and whether text is selected, since a
    // key typed over a selection replaces it rather than adding to the length.
    if (edit && nameBoxes_.contains(edit))
        return !engine::nameKeyAllowed(characterCount(edit->text()), edit->hasSelectedText(), code);
    return false;
}

bool Worksheet::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Space swaps to the other answer instead of pressing the focused button. The choice
        // itself is made by the FocusIn branch below, which acts on OtherFocusReason, so the
        // reason given here and that switch must stay in step.
        if ((w == optYes || w == optNo) && key->key() == Qt::Key_Space) {
            (w == optYes ? optNo : optYes)->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (filterKey(w, keyCode(key)))
            return true;
    } else if (event->type() == QEvent::FocusIn) {
        if (w == optYes || w == optNo) {
            // Moving to an option button (space, a click, its access key) chooses it; focus
            // that merely passes through the pair (Tab, the window becoming active again)
            // leaves the choice alone.
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::OtherFocusReason:
            case Qt::MouseFocusReason:
            case Qt::ShortcutFocusReason:
                static_cast<QRadioButton*>(w)->setChecked(true);
                break;
            default:
                break;
            }
        } else if (selectOnFocus_.contains(w)) {
            // After the mouse press that gave the focus, which would place the caret.
            QTimer::singleShot(0, w, [w] {
                // This runs on a later pass of the event loop, when the focus may have moved on.
                // Passing w as the context drops the call if the box is destroyed meanwhile.
                if (!w->hasFocus())
                    return;
                if (auto* e = qobject_cast<QLineEdit*>(w))
                    e->selectAll();
                else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
                    m->selectAll();
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Worksheet::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void Worksheet::Form_Activate() {
    resetPointer();
}

void Worksheet::setText(QLineEdit* box, const QString& text) {
    box->setText(text);
}

QString Worksheet::nameText(const QLineEdit* box) {
    return box->text().trimmed();
}

// Copies the name, trimmed and in lower case, into txtInputSingle: ' Foot ' yields 'foot'. An edit
// that changes this form therefore overwrites what was typed there.
void Worksheet::txtInputName_Change() {
    platform::clearMark(txtInputName);
    strInputUnits = nameText(txtInputName).toLower();
    txtInputSingle->setText(strInputUnits);
    RefreshWorksheet();
}

// Reads the changed box into its double, which keeps its previous value on overflow so that the
// equations never get the unusable number. The final else stands for txtInverseAdd, so connecting
// a fifth box here would overwrite dblInverseAddition.
void Worksheet::factorChanged(QLineEdit* box) {
    platform::clearMark(box);
    bool overflow = false;
    const double value = engine::numericValue(box->text(), &overflow);
    if (!overflow) {
        if (box == txtConversionMult)
            dblConversion = value;
        else if (box == txtConversionAddition)
            dblAddition = value;
        else if (box == txtInverseMult)
            dblInverseConversion = value;
        else
            dblInverseAddition = value;
    }
    // A change written by the derivation of the inverse pair: the box that set it off
    // handles an overflow and refreshes.
    if (deriving_) {
        derivedOverflow_ = derivedOverflow_ || overflow;
        return;
    }
    // Only the forward pair drives the derivation: under Yes, an edit of the multiplication or
    // addition rebuilds the inverse, while under No the inverse boxes keep what was entered.
    bool ok = !overflow;
    if (ok && optYes->isChecked() && (box == txtConversionMult || box == txtConversionAddition))
        ok = deriveInverse();
    // Numbers that each fit a double may still yield no equation; the box just edited is then the
    // one cut back.
    if (ok)
        ok = RefreshWorksheet();
    if (!ok)
        overflowRecovery(box);
}

ExactNumbers Worksheet::exactNumbers() const {
    return readExactNumbers(txtConversionMult, dblConversion, txtConversionAddition, dblAddition,
                            txtInverseMult, dblInverseConversion, txtInverseAdd, dblInverseAddition,
                            optYes->isChecked());
}

bool Worksheet::deriveInverse() {
    const double inverse = engine::inverseMultiplication(dblConversion);
    if (!std::isfinite(inverse))
        return false;
    // setText() runs factorChanged() before it returns. With deriving_ set, that nested call only
    // stores the number and notes an overflow, which prevents a refresh with half of the new pair.
    deriving_ = true;
    derivedOverflow_ = false;
    // The boxes show the pair rounded to 15 digits; the worksheet keeps (and stores) the exact
    // reciprocal and the addition that goes with it, so that converting there and back gives
    // the value again (3 of a unit of multiplication 3 is 1, not 0.999999999999999).
    txtInverseMult->setText(engine::generalForm(inverse));
    bool ok = !derivedOverflow_;
    if (ok) {
        // Assigned after setText(), because factorChanged() may just have put the rounded number
        // here. The reverse order would lose the exact reciprocal; the addition below follows the
        // same order.
        dblInverseConversion = inverse;
        const double addition = engine::inverseAddition(inverse, dblAddition);
        ok = std::isfinite(addition);
        if (ok) {
            txtInverseAdd->setText(engine::generalForm(addition));
            dblInverseAddition = addition;
        }
        ok = ok && !derivedOverflow_;
    }
    deriving_ = false;
    return ok;
}

// Cuts characters off the end of the box until the change is handled without overflow. Each
// setText() here re-enters factorChanged(), which calls this method again on failure; that nested
// call just raises stillOverflowing_, and the loop goes round. For example, 312 nines lose at
// least four digits, as 309 nines still exceed the largest double, about 1.8E308.
void Worksheet::overflowRecovery(QLineEdit* box) {
    // The removal is handled as a change in its turn; while it still overflows (a pasted
    // number of hundreds of digits) the next character goes too, without another message.
    if (recovering_) {
        stillOverflowing_ = true;
        return;
    }
    platform::messageBox(
        this, {engine::kRangeTitle, engine::kRangeMessage, BoxIcon::Exclamation, BoxButtons::Ok});
    recovering_ = true;
    do {
        stillOverflowing_ = false;
        QString text = box->text();
        text.chop(1);
        box->setText(text);
    } while (stillOverflowing_ && !box->text().isEmpty());
    recovering_ = false;
    box->setCursorPosition(int(box->text().size()));
}

void Worksheet::setInverseRowEnabled(bool enabled) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtInverseMult, txtInverseAdd, lblTimesTwo, lblPlusTwo,
                                         lblEqualsTwo, txtOutputInverse, txtInputInverse})
        w->setEnabled(enabled);
}

// ClickFocus takes a button out of the Tab chain but still lets a click or setFocus() reach it, so
// Tab stops only at the checked one.
void Worksheet::tabToChosenAnswer() {
    // Tab enters the Yes/No pair at the chosen answer, also after the program chose it.
    optYes->setFocusPolicy(optYes->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    optNo->setFocusPolicy(optNo->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// Handles both answers, as choosing No switches optYes off. No opens the inverse row with the
// numbers it holds; Yes locks the row and replaces them with the derived pair. A range failure
// here cuts no box back.
void Worksheet::optYes_Toggled(bool checked) {
    tabToChosenAnswer();
    setInverseRowEnabled(!checked);
    if (!checked)
        return;
    if (!deriveInverse())
        platform::messageBox(this, {engine::kRangeTitle, engine::kRangeMessage,
                                    BoxIcon::Exclamation, BoxButtons::Ok});
    RefreshWorksheet();
}

// Only a real change emits toggled, so nothing is derived anew when Yes is already chosen.
void Worksheet::chooseYes() {
    optYes->setChecked(true);
}

// Redraws what depends on the names and factors, and returns false when either equation has no
// text. The label of a failed equation keeps its old text while the rest is still updated.
// factorChanged() answers false with a recovery; the other callers here ignore it.
bool Worksheet::RefreshWorksheet() {
    const QString inputName = txtInputName->text();
    const QString outputName = outputNameText();
    const auto forward =
        engine::conversionEquation(inputName, dblConversion, dblAddition, outputName);
    const auto inverse =
        engine::inverseEquation(outputName, dblInverseConversion, dblInverseAddition, inputName);
    if (forward)
        platform::setFittedText(lblConversionEquation, *forward, font().pointSizeF());
    if (inverse)
        platform::setFittedText(lblInverseEquation, *inverse, font().pointSizeF());

    txtInputInverse->setText(strInputUnits);
    txtOutputInverse->setText(strOutputUnits);

    const QString to = testOutputName();
    // Puts the open question back in place of an earlier test result, which may no longer fit the
    // factors or the direction. From foot to inch it reads foot = _____ inch, and reversed inch =
    // _____ foot.
    platform::setFittedText(lblTestConversion,
                            booReversed ? to + QStringLiteral(" = _____ ") + strInputUnits
                                        : strInputUnits + QStringLiteral(" = _____ ") + to,
                            font().pointSizeF());

    const bool test = !inputName.trimmed().isEmpty() && !outputName.trimmed().isEmpty() &&
                      !txtConversionMult->text().isEmpty() &&
                      !txtConversionAddition->text().isEmpty() &&
                      !txtInverseMult->text().isEmpty() && !txtInverseAdd->text().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdTestConversion, lblTestConversion,
                                                      cmdReverse, txtInputTest})
        w->setEnabled(test);

    txtInputSingle->setEnabled(!inputName.trimmed().isEmpty());
    txtInDescription->setEnabled(!inputName.trimmed().isEmpty());
    refreshOutputSide();
    cmdSave->setEnabled(saveEnabled());
    return forward.has_value() && inverse.has_value();
}

// Converts the test number with the stored doubles, not with the rounded texts of the boxes. With
// multiplication 1.8 and addition 32, an input of 100 gives 100 * 1.8 + 32 = 212; when reversed,
// the inverse pair is used instead. An empty box counts as 1, and that 1 is written into it.
void Worksheet::cmdTestConversion_Click() {
    const QString text =
        txtInputTest->text().isEmpty() ? QStringLiteral("1") : txtInputTest->text();
    bool overflow = false;
    const double x = engine::numericValue(text, &overflow);
    const double result = booReversed ? dblInverseConversion * x + dblInverseAddition
                                      : x * dblConversion + dblAddition;
    // A value beyond the double range changes nothing but shows the range message.
    if (overflow || !std::isfinite(result)) {
        platform::messageBox(this, {engine::kRangeTitle, engine::kRangeMessage,
                                    BoxIcon::Exclamation, BoxButtons::Ok});
        return;
    }
    txtInputTest->setText(engine::generalForm(x));
    dblTestResult = result;
    const QString shown = engine::testResultText(result);
    const QString from = booReversed ? testOutputName() : strInputUnits;
    const QString to = booReversed ? strInputUnits : testOutputName();
    platform::setFittedText(lblTestConversion,
                            from + QStringLiteral(" = ") + shown + QLatin1Char(' ') + to,
                            font().pointSizeF());
}

void Worksheet::cmdReverse_Click() {
    booReversed = !booReversed;
    RefreshWorksheet();
}

// An enabled Save button stands for unsaved data here, so the question is skipped when Save is
// disabled. An answer other than Yes keeps the window open and moves the focus to Save.
void Worksheet::cmdExit_Click() {
    if (cmdSave->isEnabled()) {
        const auto answer =
            platform::messageBox(this, {QStringLiteral("Confirmation"),
                                        QStringLiteral("Exit without saving conversion data?"),
                                        BoxIcon::Exclamation, BoxButtons::YesNo});
        if (answer != BoxAnswer::Yes) {
            cmdSave->setFocus();
            return;
        }
    }
    close();
}

std::optional<db::Connection> Worksheet::openDatabase() {
    try {
        return db::openProgramDatabase(main_.programDir(), main_.dataDir());
    } catch (const db::DbError& e) {
        reportFailure(e, true);
        return std::nullopt;
    }
}

// With saving set, the text states that nothing was added, so pass true only where a failure
// leaves no new rows behind.
void Worksheet::reportFailure(const db::DbError& e, bool saving) {
    QString text = saving ? QStringLiteral("Nothing was added to the database.\n\n")
                          : QStringLiteral("The database could not be read.\n\n");
    text += QStringLiteral("Error #") + QString::number(e.number()) + QStringLiteral(" = ") +
            e.description();
    if (saving)
        text += QStringLiteral("\n\nThe worksheet keeps your entries, so you can try again.");
    platform::messageBox(
        this, {QStringLiteral("Unexpected Problem"), text, BoxIcon::Critical, BoxButtons::Ok});
}

// Collects a line for each unusable factor so that one message names them together. The lead ends
// in an opening quote that the line closes: a multiplication of 0.0 gives MULTIPLICATION:  '0.0'
// reads as 0. The next edit of the box clears its yellow mark through factorChanged().
bool Worksheet::factorsUsable() {
    QString lines;
    const auto check = [&lines](QLineEdit* box, const QString& lead, double value) {
        if (engine::usableFactor(value))
            return;
        platform::markYellow(box);
        lines += lead + box->text() + QStringLiteral("' reads as 0.\n");
    };
    check(txtConversionMult, QStringLiteral("MULTIPLICATION:  '"), dblConversion);
    // Under Yes the inverse follows the multiplication: one line says it all.
    if (!optYes->isChecked())
        check(txtInverseMult, QStringLiteral("INVERSE MULTIPLICATION:  '"), dblInverseConversion);
    if (lines.isEmpty())
        return true;
    platform::messageBox(
        this, {QStringLiteral("Problem With Data"),
               lines + QStringLiteral("\nA unit with a factor of 0 would turn every value into "
                                      "0,\nso please enter a factor other than 0."),
               BoxIcon::Exclamation, BoxButtons::Ok});
    return false;
}

void Worksheet::showNameProblems(const QString& lines, const QString& advice) {
    platform::messageBox(this, {QStringLiteral("Problem With Names:"), lines + u'\n' + advice,
                                BoxIcon::Exclamation, BoxButtons::Ok});
}

// Only Yes counts as consent; any other outcome of the box means no.
bool Worksheet::confirm(const QString& question) {
    return platform::messageBox(this, {QStringLiteral("Confirmation"), question,
                                       BoxIcon::Exclamation, BoxButtons::YesNo}) == BoxAnswer::Yes;
}

void Worksheet::requestRefill() {
    // The converter window's store reads the new rows; the window then asks for its refill.
    main_.unitStore().rowsWritten();
}

} // namespace qx::worksheets
