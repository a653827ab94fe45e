/*
 * Shows the definition of the unit chosen on one side of the converter window. The input and
 * output windows share this code, and side_ selects the captions, headings and flags. The
 * constructor only builds the controls; fill then sets the caption, text and buttons from
 * main_.chosenUnit. Printing asks main_.chosenUnit again, while copying takes the text in the box.
 */
#include "definitions/frmunitdefinition.h"

#include "converter/frmquantix.h"
#include "definitions/accessiblenames.h"
#include "definitions/layout.h"
#include "engine/wraptext.h"
#include "platform/boundlist.h"
#include "platform/twips.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qx::definitions {

using platform::placeTwips;
using platform::twipRect;

namespace {

// The client area of both windows, in twips.
constexpr int kClientWidth = 5310;
constexpr int kClientHeight = 3180;

} // namespace

// copyLeft places the Copy button between Print, which ends at 165 + 1605 = 1770, and Exit at
// 3525. A value of 1845 leaves 75 twips on both sides; 1852 leaves 82 and 68.
frmUnitDefinition::frmUnitDefinition(converter::frmQuantix& main, Side side, const char* boxName,
                                     int copyLeft)
    : TextWindow({.name = side == Side::Input ? QStringLiteral("frmInDefinition")
                                              : QStringLiteral("frmOutDefinition"),
                  .caption = firstCaption(side)},
                 &main),
      main_(main), side_(side) {
    txtBackground = makeBackground(this);
    txtBackground->setGeometry(twipRect(30, 15, 5235, 2670));
    definitionBox = makeDefinitionBox(this, boxName);
    definitionBox->setGeometry(twipRect(180, 165, 5040, 2460));
    cmdPrint = makeButton("cmdPrint", QStringLiteral("&Print"), {165, 2745, 1605, 405});
    cmdCopy =
        makeButton("cmdCopy", QStringLiteral("&Copy to Clipboard"), {copyLeft, 2745, 1605, 405});
    cmdOK = makeButton("cmdOK", QStringLiteral("&Exit"), {3525, 2745, 1605, 405});
    connectButtons();

    resize(platform::tw(kClientWidth), platform::tw(kClientHeight));
    setUpAccessibility(*this, side == Side::Input);
}

// comments is both read and written: with no unit chosen, the caller's string is replaced by this
// side's noUnitText.
void frmUnitDefinition::fill(QString& comments) {
    const auto unit = main_.chosenUnit(side_ == Side::Input);
    // While either applying flag is set the unit counts as chosen even if the list's text is
    // empty, and the unit's own fields supply the caption and text.
    const bool chosen =
        !unit.list->text().isEmpty() || main_.booApplyingDefOne || main_.booApplyingDefTwo;
    if (chosen) {
        setWindowTitle(definitionCaption(side_, unit.units));
        definitionBox->setPlainText(unitDefinitionText(side_, unit.single, unit.measure, comments));
    } else {
        comments = noUnitText(side_);
        setWindowTitle(definitionCaption(side_, QString()));
        definitionBox->setPlainText(comments);
    }
    // This compares the text and does not look at chosen, so comments that arrive already holding
    // noUnitText also turn both buttons off.
    const bool some = comments != noUnitText(side_);
    cmdCopy->setEnabled(some);
    cmdPrint->setEnabled(some);
}

QString frmUnitDefinition::copiedText() const {
    return definitionBox->toPlainText();
}

platform::PrintRequest frmUnitDefinition::printed() const {
    // The comments as the converter window holds them now, which may be newer than the
    // text on show.
    const bool input = side_ == Side::Input;
    const auto unit = main_.chosenUnit(input);
    const QString heading =
        (input ? QStringLiteral("Input Unit:  ") : QStringLiteral("Output Unit:  ")) +
        unit.single.toUpper();
    // leaveOutEmpty keeps its default of false, so an empty class or empty comments still take up
    // their lines, unlike on the general window's page.
    return {12, printedDefinition(heading, unit.measure, engine::Wrap_Print_Text(unit.memo))};
}

void frmUnitDefinition::cmdOK_Click() {
    (side_ == Side::Input ? main_.booInDefBox : main_.booOutDefBox) = false;
    exitFocus();
    TextWindow::cmdOK_Click();
}

void frmInDefinition::exitFocus() {
    main_.activateWindow();
    main_.txtInputNumber->setFocus();
}

// W = 5430 and H = 3585 give back the constructor's sizes: 5430 - 195 = 5235 and 5430 - 390 = 5040
// wide, 2670 and 2460 high.
void frmUnitDefinition::layoutControls(int W, int H) {
    placeTwips(txtBackground, std::nullopt, std::nullopt, W - 195, H - 915);
    placeTwips(definitionBox, std::nullopt, std::nullopt, W - 390, H - 1125);
    placeButtons(*this, W, H);
}

// The base class has already created the text box, so txtInDefinition is a second pointer to that
// same widget, not another box.
frmInDefinition::frmInDefinition(converter::frmQuantix& main)
    : frmUnitDefinition(main, Side::Input, "txtInDefinition", 1845),
      txtInDefinition(definitionBox) {}

frmOutDefinition::frmOutDefinition(converter::frmQuantix& main)
    : frmUnitDefinition(main, Side::Output, "txtDefinition", 1852), txtDefinition(definitionBox) {}

} // namespace qx::definitions
