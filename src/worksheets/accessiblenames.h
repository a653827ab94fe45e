#pragma once
// What a screen reader hears of the two worksheets: every box named after its caption, the
// boxes of the inverse row and the test value named where they have no caption, and the
// equation lines and the test line given as the descriptions of the boxes they follow.

class QWidget;

namespace qx::worksheets {

class Worksheet;

// classControl, outputControl: the class box or list and the output-name box or primary-unit
// list; outputSideCaptioned: whether the output side's singular and definition boxes are the
// targets of their captions' access keys (they are not where they only show a unit's data).
void setUpAccessibility(Worksheet& w, QWidget* classControl, QWidget* outputControl,
                        bool outputSideCaptioned);

} // namespace qx::worksheets
