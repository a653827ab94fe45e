// Unit selection: the class list narrows the unit lists, each unit list loads its side of
// the unit record, and Reverse swaps the two units.

#include "converter/frmquantix.h"
#include "database/error.h"
#include "database/statements.h"
#include "engine/names.h"
#include "engine/summary.h"
#include "platform/boundlist.h"
#include "platform/colours.h"
#include "platform/fittext.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

namespace qx::converter {

using platform::clearMark;
namespace sql = qx::db::sql;
namespace engine = qx::engine;

// A unit whose record cannot be read (its row deleted meanwhile, a factor that is NULL) leaves
// its side not chosen: list text, names and factors cleared, so nothing is ever computed with
// the factors of the unit chosen before. The failure then goes on to the caller's trap.
void frmQuantix::Calc_In_Variables() {
    try {
        DataInVars.setStatement(sql::kUnitByPlural, {strUserInputUnits});
        DataInVars.refresh();
        const auto& r = DataInVars.results();
        strUserInputUnitsSingle = r.text(QStringLiteral("input unit"));
        dblUserInputConversion = r.number(QStringLiteral("input conversion"));
        dblUserInputAddition = r.number(QStringLiteral("input addition"));
        strUserInputClass = r.text(QStringLiteral("USmetric"));
        strUserInputMeasure = engine::nameKey(r.text(QStringLiteral("Class")));
        strUserInputMemo = r.text(QStringLiteral("Comments"));
    } catch (const qx::db::DbError&) {
        clearInputSide();
        throw;
    }
}

void frmQuantix::Calc_Out_Variables() {
    try {
        DataOutVars.setStatement(sql::kUnitByPlural, {strUserOutputUnits});
        DataOutVars.refresh();
        const auto& r = DataOutVars.results();
        strUserOutputUnitsSingle = r.text(QStringLiteral("input unit"));
        dblUserOutputConversion = r.number(QStringLiteral("output conversion"));
        dblUserOutputAddition = r.number(QStringLiteral("output addition"));
        strUserOutputClass = r.text(QStringLiteral("USmetric"));
        strUserOutputMeasure = engine::nameKey(r.text(QStringLiteral("Class")));
        strUserOutputMemo = r.text(QStringLiteral("Comments"));
    } catch (const qx::db::DbError&) {
        clearOutputSide();
        throw;
    }
}

void frmQuantix::clearInputSide() {
    dbcInputUnits->setTextQuietly(QString());
    platform::setFittedText(lblInputUnits, QStringLiteral("Input"), kUnitCaptionPoints);
    strUserInputUnits.clear();
    strUserInputMeasure.clear();
    strUserInputUnitsSingle.clear();
    strUserInputClass.clear();
    dblUserInputConversion = 0;
    dblUserInputAddition = 0;
}

void frmQuantix::clearOutputSide() {
    dbcOutputUnits->setTextQuietly(QString());
    platform::setFittedText(lblOutputNumber, QStringLiteral("Output"), kUnitCaptionPoints);
    strUserOutputUnits.clear();
    strUserOutputMeasure.clear();
    strUserOutputUnitsSingle.clear();
    strUserOutputClass.clear();
    dblUserOutputConversion = 0;
    dblUserOutputAddition = 0;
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
    if (!booReversing)
        strUserInputUnits = dbcInputUnits->text();
    if (booApplyingDefOne)
        strUserInputUnits = strDefOneInput;
    if (booApplyingDefTwo)
        strUserInputUnits = strDefTwoInput;
    // A record that fails to load leaves this side not chosen; the window is brought up to
    // date with that before the failure is reported.
    std::exception_ptr failure;
    if (!dbcInputUnits->text().isEmpty()) {
        try {
            Calc_In_Variables();
        } catch (const qx::db::DbError&) {
            failure = std::current_exception();
        }
    }
    if (!rechoosing_)
        mnuFilePrint->setEnabled(false);
    clearMark(dbcInputUnits);
    platform::setFittedText(lblInputUnits,
                            qx::engine::degreeCaption(strUserInputUnits, QStringLiteral("Input")),
                            kUnitCaptionPoints);
    const bool complete =
        !strUserInputMeasure.isEmpty() && strUserInputMeasure == strUserOutputMeasure;
    if (complete) {
        strCurrentClass = strUserInputMeasure;
        clearMark(dbcOutputUnits);
        clearMark(dbcUnitClass);
    }
    enablePairButtons();
    Show_Summary();
    if (booInDefBox)
        In_Definition(strUserInputMemo);
    if (!booKeepInOutput && !rechoosing_)
        txtOutput->clear();
    booKeepInOutput = false;
    if (failure)
        std::rethrow_exception(failure);
}

void frmQuantix::dbcOutputUnits_Click() {
    if (!booReversing)
        strUserOutputUnits = dbcOutputUnits->text();
    if (booApplyingDefOne)
        strUserOutputUnits = strDefOneOutput;
    if (booApplyingDefTwo)
        strUserOutputUnits = strDefTwoOutput;
    std::exception_ptr failure;
    if (!dbcOutputUnits->text().isEmpty()) {
        try {
            Calc_Out_Variables();
        } catch (const qx::db::DbError&) {
            failure = std::current_exception();
        }
    }
    if (!rechoosing_)
        mnuFilePrint->setEnabled(false);
    clearMark(dbcOutputUnits);
    platform::setFittedText(lblOutputNumber,
                            qx::engine::degreeCaption(strUserOutputUnits, QStringLiteral("Output")),
                            kUnitCaptionPoints);
    const bool complete =
        !strUserOutputMeasure.isEmpty() && strUserOutputMeasure == strUserInputMeasure;
    if (complete) {
        strCurrentClass = strUserInputMeasure;
        clearMark(dbcInputUnits);
        clearMark(dbcUnitClass);
    }
    enablePairButtons();
    Show_Summary();
    if (booOutDefBox)
        Out_Definition(strUserOutputMemo);
    if (!booKeepOutOutput && !rechoosing_)
        txtOutput->clear();
    booKeepOutOutput = false;
    if (failure)
        std::rethrow_exception(failure);
}

void frmQuantix::dbcInputUnits_MouseUp(int button) {
    if (button == 2) {
        if (openInDefinitionWindow)
            openInDefinitionWindow();
        booKeepInOutput = true;
    }
    if (button == 2 || (button == 1 && booInDefBox)) {
        strInDefinitionBox = dbcInputUnits->text().isEmpty()
                                 ? QStringLiteral("No Input Units selected...")
                                 : strUserInputMemo;
        In_Definition(strInDefinitionBox);
    }
}

void frmQuantix::dbcOutputUnits_MouseUp(int button) {
    if (button == 2) {
        if (openOutDefinitionWindow)
            openOutDefinitionWindow();
        booKeepOutOutput = true;
    }
    if (button == 2 || (button == 1 && booOutDefBox)) {
        strOutDefinitionBox = dbcOutputUnits->text().isEmpty()
                                  ? QStringLiteral("No Output Units selected...")
                                  : strUserOutputMemo;
        Out_Definition(strOutDefinitionBox);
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
