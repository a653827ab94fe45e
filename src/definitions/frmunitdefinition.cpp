#include "definitions/frmunitdefinition.h"

#include "converter/frmquantix.h"
#include "definitions/accessiblenames.h"
#include "definitions/layout.h"
#include "engine/wraptext.h"
#include "platform/boundlist.h"
#include "platform/printing.h"
#include "platform/resources.h"
#include "platform/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qx::definitions {

using platform::twipRect;

namespace {

// The client area of both windows, in twips.
constexpr int kClientWidth = 5310;
constexpr int kClientHeight = 3180;

} // namespace

frmUnitDefinition::frmUnitDefinition(converter::frmQuantix& main, Side side, const char* boxName,
                                     int copyLeft)
    : QDialog(&main), main_(main), side_(side) {
    setObjectName(side == Side::Input ? QStringLiteral("frmInDefinition")
                                      : QStringLiteral("frmOutDefinition"));
    setWindowFlags(kDefinitionWindowFlags);
    setWindowIcon(platform::programIcon());
    setWindowTitle(firstCaption(side));
    setSizeGripEnabled(false);

    txtBackground = makeBackground(this);
    txtBackground->setGeometry(twipRect(30, 15, 5235, 2670));
    definitionBox = makeDefinitionBox(this, boxName);
    definitionBox->setGeometry(twipRect(180, 165, 5040, 2460));
    cmdPrint = makeButton(this, "cmdPrint", QStringLiteral("&Print"));
    cmdPrint->setGeometry(twipRect(165, 2745, 1605, 405));
    cmdCopy = makeButton(this, "cmdCopy", QStringLiteral("&Copy to Clipboard"));
    cmdCopy->setGeometry(twipRect(copyLeft, 2745, 1605, 405));
    cmdOK = makeButton(this, "cmdOK", QStringLiteral("&Exit"));
    cmdOK->setGeometry(twipRect(3525, 2745, 1605, 405));
    cmdOK->setDefault(true);

    connect(cmdCopy, &QPushButton::clicked, this, &frmUnitDefinition::cmdCopy_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmUnitDefinition::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmUnitDefinition::cmdOK_Click);

    resize(platform::tw(kClientWidth), platform::tw(kClientHeight));
    setUpAccessibility(*this, side == Side::Input);
}

void frmUnitDefinition::fill(QString& comments) {
    const auto unit = main_.chosenUnit(side_ == Side::Input);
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
    const bool some = comments != noUnitText(side_);
    cmdCopy->setEnabled(some);
    cmdPrint->setEnabled(some);
}

void frmUnitDefinition::cmdCopy_Click() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(definitionBox->toPlainText());
    cmdOK->setFocus();
}

void frmUnitDefinition::cmdPrint_Click() {
    // The comments as the converter window holds them now, which may be newer than the
    // text on show.
    const bool input = side_ == Side::Input;
    const auto unit = main_.chosenUnit(input);
    const QString heading =
        (input ? QStringLiteral("Input Unit:  ") : QStringLiteral("Output Unit:  ")) +
        unit.single.toUpper();
    platform::printText(
        this, {12, printedDefinition(heading, unit.measure, engine::Wrap_Print_Text(unit.memo))});
    cmdOK->setFocus();
}

void frmUnitDefinition::cmdOK_Click() {
    (side_ == Side::Input ? main_.booInDefBox : main_.booOutDefBox) = false;
    exitFocus();
    close();
}

void frmInDefinition::exitFocus() {
    main_.activateWindow();
    main_.txtInputNumber->setFocus();
}

void frmUnitDefinition::Form_Resize() {
    const auto outer = outerTwips(this, 2600);
    if (!outer)
        return;
    const auto [W, H] = *outer;
    placeTwips(txtBackground, std::nullopt, std::nullopt, W - 195, H - 915);
    placeTwips(definitionBox, std::nullopt, std::nullopt, W - 390, H - 1125);
    placeTwips(cmdOK, W - 1905, H - 840);
    placeTwips(cmdCopy, W - 3578, H - 840);
    placeTwips(cmdPrint, W - 5265, H - 840);
}

void frmUnitDefinition::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmUnitDefinition::closeEvent(QCloseEvent* event) {
    // Closing unloads the window, by Exit or by the close box; the close box leaves the
    // converter window's flag set, so the next fill creates the window again, hidden.
    event->accept(); // and the window is deleted (it is made to be deleted on close)
}

void frmUnitDefinition::reject() {}

frmInDefinition::frmInDefinition(converter::frmQuantix& main)
    : frmUnitDefinition(main, Side::Input, "txtInDefinition", 1845),
      txtInDefinition(definitionBox) {}

frmOutDefinition::frmOutDefinition(converter::frmQuantix& main)
    : frmUnitDefinition(main, Side::Output, "txtDefinition", 1852), txtDefinition(definitionBox) {}

} // namespace qx::definitions
