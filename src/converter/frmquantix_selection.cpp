// Unit selection: the class list narrows the unit lists, each unit list loads its side of
// the unit record, and Reverse swaps the two units.

#include "converter/frmquantix.h"
#include "database/error.h"
#include "database/statements.h"
#include "engine/names.h"
#include "engine/summary.h"
#include "platform/boundlist.h"
#include "platform/fittext.h"
#include "platform/problemmark.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

namespace qx::converter {

using platform::clearMark;
namespace sql = qx::db::sql;
namespace engine = qx::engine;

frmQuantix::Side frmQuantix::inputSide() {
    return {dbcInputUnits,
            lblInputUnits,
            QStringLiteral("Input"),
            QStringLiteral("No Input Units selected..."),
            true,
            conversion_.input,
            strUserInputUnits,
            strUserInputMemo,
            strDefOneInput,
            strDefTwoInput,
            booKeepInOutput,
            booInDefBox,
            strInDefinitionBox,
            openInDefinitionWindow,
            &frmQuantix::In_Definition,
            dbcOutputUnits};
}

frmQuantix::Side frmQuantix::outputSide() {
    return {dbcOutputUnits,
            lblOutputNumber,
            QStringLiteral("Output"),
            QStringLiteral("No Output Units selected..."),
            false,
            conversion_.output,
            strUserOutputUnits,
            strUserOutputMemo,
            strDefOneOutput,
            strDefTwoOutput,
            booKeepOutOutput,
            booOutDefBox,
            strOutDefinitionBox,
            openOutDefinitionWindow,
            &frmQuantix::Out_Definition,
            dbcInputUnits};
}

void frmQuantix::Calc_In_Variables() {
    calcVariables(inputSide());
}

void frmQuantix::Calc_Out_Variables() {
    calcVariables(outputSide());
}

void frmQuantix::clearInputSide() {
    clearSide(inputSide());
}

void frmQuantix::clearOutputSide() {
    clearSide(outputSide());
}

// A unit whose record cannot be read (its row deleted meanwhile, a factor that is NULL) leaves
// its side not chosen: list text, names and factors cleared, so nothing is ever computed with
// the factors of the unit chosen before. The failure then goes on to the caller's trap.
void frmQuantix::calcVariables(const Side& side) {
    try {
        const qx::db::StoredUnit* stored = unitStore_.unit(side.units);
        if (!stored)
            qx::db::throwNoCurrentRecord();
        if (const auto& failure = side.input ? stored->inFailure : stored->outFailure)
            throw *failure;
        // The name stays as the list (or the saved default) gave it.
        const QString units = side.units;
        side.record.take(stored->unit);
        side.units = units;
    } catch (const qx::db::DbError&) {
        clearSide(side);
        throw;
    }
}

void frmQuantix::clearSide(const Side& side) {
    side.list->setTextQuietly(QString());
    platform::setFittedText(side.caption, side.captionText, kUnitCaptionPoints);
    side.record.clear();
}

void frmQuantix::unitRowsChanged() {
    bNeedsRefill = true;
    mixedUnits_.reset();
    for (const platform::BoundList* list : {dbcInputUnits, dbcOutputUnits})
        if (!list->text().isEmpty() && !unitStore_.unit(list->text()))
            bNeedsClear = true;
}

void frmQuantix::enablePairButtons() {
    const bool complete =
        !strUserInputMeasure.isEmpty() && strUserInputMeasure == strUserOutputMeasure;
    for (QPushButton* b : {cmdSaveOne, cmdSaveTwo, cmdReverse})
        b->setEnabled(complete);
}

void frmQuantix::In_Definition(QString& comments) {
    booInDefBox = true;
    if (showInDefinition)
        showInDefinition(comments);
}

void frmQuantix::Out_Definition(QString& comments) {
    booOutDefBox = true;
    if (showOutDefinition)
        showOutDefinition(comments);
}

void frmQuantix::dbcUnitClass_Click() {
    // The activation chooses the same entries again: the result on screen stays.
    if (!rechoosing_)
        mnuFilePrint->setEnabled(false);
    clearMark(dbcUnitClass);
    if (dbcUnitClass->text().isEmpty())
        return;
    strCurrentClass = dbcUnitClass->text();
    strUserInputUnits = dbcInputUnits->text();
    strUserOutputUnits = dbcOutputUnits->text();
    const QString keptInput = strUserInputUnits;
    const QString keptOutput = strUserOutputUnits;
    if (!rechoosing_)
        txtOutput->clear();

    strClassUnitsSQL = sql::kClassUnits;
    dataInput.setStatement(strClassUnitsSQL, {strCurrentClass});
    dataInput.refresh();
    dbcInputUnits->refill();
    dataOutput.setStatement(strClassUnitsSQL, {strCurrentClass});
    dataOutput.refresh();
    dbcOutputUnits->refill();

    const QString currentLower = engine::nameKey(strCurrentClass);
    if (currentLower != strUserInputMeasure) {
        clearInputSide();
    } else {
        dbcInputUnits->setTextAndChoose(keptInput);
        clearMark(dbcInputUnits);
    }
    if (currentLower != strUserOutputMeasure) {
        clearOutputSide();
    } else {
        dbcOutputUnits->setTextAndChoose(keptOutput);
        clearMark(dbcOutputUnits);
    }
    // A unit dropped here breaks the pair: nothing to save or reverse.
    enablePairButtons();

    if (!dbcOutputUnits->text().isEmpty() && booOutDefBox)
        Out_Definition(strUserOutputMemo);
    if (!dbcInputUnits->text().isEmpty() && booInDefBox)
        In_Definition(strUserInputMemo);
    if (dbcOutputUnits->text().isEmpty() && booOutDefBox)
        Out_Definition(QString());
    if (dbcInputUnits->text().isEmpty() && booInDefBox)
        In_Definition(QString());
    Show_Summary();
}

void frmQuantix::dbcInputUnits_Click() {
    unitClick(inputSide());
}

void frmQuantix::dbcOutputUnits_Click() {
    unitClick(outputSide());
}

void frmQuantix::unitClick(const Side& side) {
    if (!booReversing)
        side.units = side.list->text();
    if (booApplyingDefOne)
        side.units = side.defOne;
    if (booApplyingDefTwo)
        side.units = side.defTwo;
    // A record that fails to load leaves this side not chosen; the window is brought up to
    // date with that before the failure is reported.
    std::exception_ptr failure;
    if (!side.list->text().isEmpty()) {
        try {
            calcVariables(side);
        } catch (const qx::db::DbError&) {
            failure = std::current_exception();
        }
    }
    if (!rechoosing_)
        mnuFilePrint->setEnabled(false);
    clearMark(side.list);
    platform::setFittedText(side.caption, unitCaption(side.input, side.units, side.captionText),
                            kUnitCaptionPoints);
    // The keys and keypad buttons the input box takes follow the input unit (its parts).
    if (side.input)
        refreshKeypad();
    const bool complete =
        !strUserInputMeasure.isEmpty() && strUserInputMeasure == strUserOutputMeasure;
    if (complete) {
        strCurrentClass = strUserInputMeasure;
        clearMark(side.otherList);
        clearMark(dbcUnitClass);
    }
    enablePairButtons();
    Show_Summary();
    if (side.defBox)
        (this->*side.definition)(side.memo);
    if (!side.keepOutput && !rechoosing_)
        txtOutput->clear();
    side.keepOutput = false;
    if (failure)
        std::rethrow_exception(failure);
}

void frmQuantix::dbcInputUnits_MouseUp(int button) {
    unitMouseUp(inputSide(), button);
}

void frmQuantix::dbcOutputUnits_MouseUp(int button) {
    unitMouseUp(outputSide(), button);
}

void frmQuantix::unitMouseUp(const Side& side, int button) {
    if (button == 2) {
        if (side.openDefinitionWindow)
            side.openDefinitionWindow();
        side.keepOutput = true;
    }
    if (button == 2 || (button == 1 && side.defBox)) {
        side.definitionBox = side.list->text().isEmpty() ? side.noneSelected : side.memo;
        (this->*side.definition)(side.definitionBox);
    }
}

void frmQuantix::cmdReverse_Click() {
    booReversing = true;
    strUserOutputUnits = dbcInputUnits->text();
    strUserInputUnits = dbcOutputUnits->text();
    // Setting a list's text counts as a choice; then both handlers run once more in a
    // fixed order, so the output box ends empty whatever the keep flags said.
    dbcOutputUnits->setTextAndChoose(strUserOutputUnits);
    dbcInputUnits->setTextAndChoose(strUserInputUnits);
    dbcOutputUnits_Click();
    dbcInputUnits_Click();
    booReversing = false;
}

} // namespace qx::converter
