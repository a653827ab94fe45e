#pragma once
// Line breaking of free text (unit comments) for printed pages.

#include <QString>

namespace qx::engine {

// Inserts a carriage return and line feed after the last blank or "-" at or before every
// 70th position of the growing text; the blank or dash stays at the end of its line. The two
// characters of each break count towards the next 70, so after the first line a line holds
// at most 68 characters. A run without a blank or dash in reach is broken at that 70th
// position, so no character is lost and every break moves forward.
QString Wrap_Print_Text(const QString& text);

} // namespace qx::engine
