#pragma once
// What a screen reader hears of the definition windows. The definition text can be read and
// selected from the keyboard (its caret shows where the focus is), and each new definition is
// sent to the assistive technology as it is shown.

namespace qx::definitions {

class frmUnitDefinition;
class frmGenDefinition;

void setUpAccessibility(frmUnitDefinition& w, bool input);
void setUpAccessibility(frmGenDefinition& w);

} // namespace qx::definitions
