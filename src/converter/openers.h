#pragma once
// Opening the program's other windows. The converter window's menus, the right click on
// its unit lists and the buttons of the other windows all open windows through these
// functions, so each window is opened one way only. Every window has one instance at a
// time: opening it again brings the open one forward (platform/singlewindow.h). Each
// function is defined beside its window's class (src/definitions, src/documents,
// src/worksheets, src/review).

class QString;

namespace qx::converter {
class frmQuantix;
}

namespace qx::windows {

using qx::converter::frmQuantix;

// Unit definitions: the input-unit and output-unit windows follow the converter window's
// choices while open; the general window looks up any unit.
void openInDefinition(frmQuantix& main);
void openOutDefinition(frmQuantix& main);
void openGenDefinition(frmQuantix& main);
// What the converter window's definition hooks do: show the input-unit (output-unit)
// window, created when needed (a right click on a unit list); fill it for In_Definition
// (Out_Definition), creating it hidden when it does not exist.
void showInDefinitionWindow(frmQuantix& main);
void showOutDefinitionWindow(frmQuantix& main);
void fillInDefinition(frmQuantix& main, QString& comments);
void fillOutDefinition(frmQuantix& main, QString& comments);

// Documents and the About box.
void openReadMe(frmQuantix& main);
void openSources(frmQuantix& main);
void openConversions(frmQuantix& main); // help with adding units
void openAbout(frmQuantix& main);

// Adding units.
void openAddSimple(frmQuantix& main);
void openAddSecondary(frmQuantix& main);

// Review, edit and delete the user's own units.
void openAllconversions(frmQuantix& main);

} // namespace qx::windows
