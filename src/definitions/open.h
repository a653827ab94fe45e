#pragma once
// Opening the definition windows (entered in the converter's table of openers by
// src/app/windows.cpp, converter/windowopeners.h): the input-unit and output-unit windows
// follow the converter window's choices while open; the general window looks up any unit.

class QString;

namespace qx::converter {
class frmQuantix;
}

namespace qx::windows {

using qx::converter::frmQuantix;

void openInDefinition(frmQuantix& main);
void openOutDefinition(frmQuantix& main);
void openGenDefinition(frmQuantix& main);
// The converter window's definition hooks (converter::DefinitionWindowHooks).
void showInDefinitionWindow(frmQuantix& main);
void showOutDefinitionWindow(frmQuantix& main);
void fillInDefinition(frmQuantix& main, QString& comments);
void fillOutDefinition(frmQuantix& main, QString& comments);

} // namespace qx::windows
