/*
 * Gives the widgets of the definition windows their spoken names and descriptions through the
 * platform helpers. Both overloads do the same set-up and hand their text box to readableText;
 * they differ in where the description comes from, the window caption or the name chosen in the
 * list. Both read widgets of the window, so these must exist before the call.
 */
#include "definitions/accessiblenames.h"

#include "definitions/frmgendefinition.h"
#include "definitions/frmunitdefinition.h"
#include "platform/accessibility.h"
#include "platform/boundlist.h"
#include "platform/focusring.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace qx::definitions {

namespace {

// The read-only text takes the keyboard too: the arrow keys move its caret and select.
void readableText(QPlainTextEdit* box, const QString& name) {
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    platform::setSpokenName(box, name);
    platform::announceTextChanges(box);
}

} // namespace

void setUpAccessibility(frmUnitDefinition& w, bool input) {
    platform::installAccessibleLists();
    platform::showFocusRing(&w);
    readableText(w.definitionBox, input ? QStringLiteral("Input unit definition")
                                        : QStringLiteral("Output unit definition"));
    // The caption names the unit shown.
    platform::followChanges(
        &w, [&w] { platform::setSpokenDescription(w.definitionBox, w.windowTitle()); });
}

void setUpAccessibility(frmGenDefinition& w) {
    platform::installAccessibleLists();
    platform::showFocusRing(&w);
    platform::captionFor(w.lblSelectUnit, w.dbcGenDef);
    // The hint is read once, here, so the label must already hold its text.
    platform::setSpokenDescription(w.dbcGenDef, w.lblHint->text());
    readableText(w.txtDefinition, QStringLiteral("Definition"));
    platform::followChanges(&w, [&w] {
        // Read afresh on each run: with "metre" in the list the description is "Definition of
        // metre", with an empty list text it is cleared.
        const QString unit = w.dbcGenDef->text();
        platform::setSpokenDescription(
            w.txtDefinition, unit.isEmpty() ? QString() : QStringLiteral("Definition of ") + unit);
    });
}

} // namespace qx::definitions
