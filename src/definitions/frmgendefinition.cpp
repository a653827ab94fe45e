/*
 * Shows the class and comments of one unit picked by its singular name, for copying and printing.
 * The constructor builds the controls and then runs Form_Load, which fills the list through
 * datGenDef and shows the no-choice text. Each choice runs dbcGenDef_Click, which stores the name,
 * has Calc_Definition read its record through datUnitDef, and composes the text. Printing works
 * from the stored fields and copying from the text box, so the two must be kept in step.
 */
#include "definitions/frmgendefinition.h"

#include "converter/frmquantix.h"
#include "database/error.h"
#include "database/statements.h"
#include "definitions/accessiblenames.h"
#include "definitions/definitiontext.h"
#include "definitions/layout.h"
#include "engine/wraptext.h"
#include "platform/boundlist.h"
#include "platform/fittext.h"
#include "platform/messagebox.h"
#include "platform/named.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qx::definitions {

using platform::named;
using platform::placeTwips;
using platform::twipRect;

namespace {

constexpr int kClientWidth = 7980;
constexpr int kClientHeight = 3180;

// The entry after `current` (wrapping round) whose name begins with the typed character,
// ignoring case; -1 when none does.
int nextBeginningWith(const QComboBox& list, int current, const QString& typed) {
    const QString key = typed.toCaseFolded();
    const int n = list.count();
    // Steps 1 to n try each entry once and the current one last: with 5 entries and current 3 the
    // order is 4, 0, 1, 2, 3. An entry that is the only match is therefore found again. From -1
    // the search starts at 0, and an empty list skips the loop, so the modulo never meets a zero.
    for (int step = 1; step <= n; ++step) {
        const int i = (current + step + n) % n;
        if (list.itemText(i).left(typed.size()).toCaseFolded() == key)
            return i;
    }
    return -1;
}

} // namespace

frmGenDefinition::frmGenDefinition(converter::frmQuantix& main)
    : TextWindow({.name = QStringLiteral("frmGenDefinition"),
                  .caption = QStringLiteral("Definition of Units"),
                  .layoutMinWidth = 3100},
                 &main),
      main_(main) {

    Frame1 = named(new QGroupBox(this), "Frame1");
    Frame1->setGeometry(twipRect(90, -15, 2520, 885));
    lblSelectUnit = named(new QLabel(QStringLiteral("Select Unit:"), Frame1), "lblSelectUnit");
    lblSelectUnit->setGeometry(twipRect(600, 180, 1290, 240));
    lblSelectUnit->setAlignment(Qt::AlignCenter);
    QFont labelFont = lblSelectUnit->font();
    labelFont.setPointSizeF(9.75);
    lblSelectUnit->setFont(labelFont);
    dbcGenDef = named(new platform::BoundList(this), "dbcGenDef");
    dbcGenDef->setGeometry(twipRect(225, 450, 2250, 315));
    lblSelectUnit->setBuddy(dbcGenDef);

    lblBackground = named(new QLabel(this), "lblBackground");
    lblBackground->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblBackground->setGeometry(twipRect(90, 1200, 2520, 975));
    lblHint = named(new QLabel(this), "lblHint");
    lblHint->setWordWrap(true);
    lblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHint->setGeometry(twipRect(180, 1305, 2355, 780));
    // The hint keeps to its frame whatever the desktop's font: it steps down until it fits.
    platform::setFittedText(lblHint,
                            QStringLiteral("HINT:  Type the first letter of the measurement unit "
                                           "repeatedly until you reach the unit you are "
                                           "interested in."),
                            8.25);

    txtBackground = makeBackground(this);
    txtBackground->setGeometry(twipRect(2715, 0, 5235, 2670));
    txtDefinition = makeDefinitionBox(this, "txtDefinition");
    txtDefinition->setGeometry(twipRect(2865, 90, 5010, 2490));
    cmdPrint = makeButton("cmdPrint", QStringLiteral("&Print"), {2790, 2745, 1635, 405});
    // Nothing is chosen yet; dbcGenDef_Click enables printing once a unit is found.
    cmdPrint->setEnabled(false);
    cmdCopy = makeButton("cmdCopy", QStringLiteral("&Copy to Clipboard"), {4500, 2745, 1635, 405});
    cmdOK = makeButton("cmdOK", QStringLiteral("&Exit"), {6225, 2745, 1635, 405});

    // A click on an entry and every key released in the list show the entry's definition.
    dbcGenDef->setChoiceHandler([this] { dbcGenDef_Click(); });
    dbcGenDef->installEventFilter(this);
    // While the drop-down is open its view receives the keys, not the combo box, so type-ahead
    // needs the filter on both.
    dbcGenDef->view()->installEventFilter(this);
    connectButtons();

    resize(platform::tw(kClientWidth), platform::tw(kClientHeight));
    dbcGenDef->setFocus();
    // Must follow the creation of the controls, because it writes to the list and the definition
    // box.
    Form_Load();
    setUpAccessibility(*this);
}

// Only DbError is caught; any other exception passes through. Neither caller here uses the
// returned value: Form_Load simply goes on, and dbcGenDef_Click relies on its own flag still being
// false.
bool frmGenDefinition::guarded(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const db::DbError& e) {
        platform::messageBox(this, {QStringLiteral("Problem:"),
                                    QStringLiteral("some kind of error:  ") +
                                        QString::number(e.number()) + e.description(),
                                    platform::BoxIcon::Exclamation, platform::BoxButtons::Ok});
        return false;
    }
}

void frmGenDefinition::Form_Load() {
    dbcGenDef->setTextQuietly(QString());
    // The list and the record read the conversion database through the converter
    // window's open connection: no second connection.
    datGenDef.setConnection(main_.dataClass.connection());
    datGenDef.setStatement(db::sql::kAllSingularNames);
    // A failed read is reported, and the steps below still run, so the window opens with its
    // no-choice text.
    guarded([this] { datGenDef.refresh(); });
    dbcGenDef->bind(&datGenDef, QStringLiteral("input unit"));
    dbcGenDef->refill();
    // Only the connection is set here; the statement depends on the chosen name, so
    // Calc_Definition sets it at each choice.
    datUnitDef.setConnection(main_.dataClass.connection());
    strGenDefinition = kNoUnitsSelected;
    txtDefinition->setPlainText(strGenDefinition);
}

// Expects strGenUnit to be set. A DbError from refresh leaves before either field is changed, so
// they can still hold the previous unit; dbcGenDef_Click then disables printing, which keeps them
// off the page.
bool frmGenDefinition::Calc_Definition() {
    datUnitDef.setStatement(db::sql::kUnitBySingular, {strGenUnit});
    datUnitDef.refresh();
    const auto& r = datUnitDef.results();
    if (r.isEmpty()) {
        strGenClass.clear();
        strGenComments.clear();
        return false;
    }
    strGenClass = r.text(QStringLiteral("Class"));
    strGenComments = r.text(QStringLiteral("Comments"));
    return true;
}

void frmGenDefinition::dbcGenDef_Click() {
    strGenUnit = dbcGenDef->text();
    // Stays false for an empty name, for a name without a record and for a failed read, so all
    // three end in the same text.
    bool found = false;
    if (!strGenUnit.isEmpty())
        guarded([this, &found] { found = Calc_Definition(); });
    // A name that matches no unit (removed since the list was filled) shows as no choice.
    strGenDefinition =
        found ? generalDefinitionText(strGenUnit, strGenClass, strGenComments) : kNoUnitsSelected;
    txtDefinition->setPlainText(strGenDefinition);
    // The text itself is the test, so the no-choice case must assign exactly kNoUnitsSelected
    // above.
    cmdPrint->setEnabled(strGenDefinition != kNoUnitsSelected);
}

bool frmGenDefinition::eventFilter(QObject* watched, QEvent* event) {
    // Type-ahead: each letter typed in the list steps to the next entry that begins with
    // it, so typing the same letter repeatedly walks through those names. In the closed
    // list the key's release then shows the entry (the list's choice handler); in the open
    // drop-down the entry is marked and shown when it is chosen.
    QAbstractItemView* popup = dbcGenDef->view();
    if ((watched == dbcGenDef || watched == popup) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Ctrl, Alt and Meta combinations are left to shortcuts such as Alt+P for Print. Shift may
        // be held, since the match ignores case.
        const bool plain =
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // Arrows, Enter and Tab carry no printable text and go on to the list as usual, as does
        // the space bar.
        if (plain && typed.size() == 1 && typed.at(0).isPrint() && !typed.at(0).isSpace()) {
            const bool inPopup = watched == popup;
            // With nothing marked or chosen this is -1, and the search then starts at the first
            // entry.
            const int from = inPopup ? popup->currentIndex().row() : dbcGenDef->currentIndex();
            const int next = nextBeginningWith(*dbcGenDef, from, typed);
            if (next >= 0 && inPopup)
                popup->setCurrentIndex(popup->model()->index(next, 0));
            else if (next >= 0)
                dbcGenDef->chooseAsTyped(next);
            // The key is consumed even when no name matches; otherwise the list's built-in
            // keyboard search would also act on it and could move the choice a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString frmGenDefinition::copiedText() const {
    return txtDefinition->toPlainText();
}

// Composed from the stored fields because the page has its own heading, dashes and line breaks.
// The final true leaves out an empty class or empty comments, as the window does.
platform::PrintRequest frmGenDefinition::printed() const {
    return {12, printedDefinition(strGenUnit.toUpper(), strGenClass,
                                  engine::Wrap_Print_Text(strGenComments), true)};
}

void frmGenDefinition::cmdOK_Click() {
    main_.activateWindow();
    main_.txtInputNumber->setFocus();
    TextWindow::cmdOK_Click();
}

// W and H count more than the client area: W = 8100 gives the background 8100 - 2865 = 5235, its
// width in the constructor, while kClientWidth is 7980. A change to a starting width needs the
// matching change here.
void frmGenDefinition::layoutControls(int W, int H) {
    placeTwips(txtBackground, std::nullopt, std::nullopt, W - 2865, H - 915);
    placeTwips(txtDefinition, std::nullopt, std::nullopt, W - 3090, H - 1125);
    placeButtons(*this, W, H);
}

} // namespace qx::definitions
