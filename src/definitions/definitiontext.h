#pragma once
// The texts of the definition windows: what the input-unit, output-unit and general windows
// show, their captions, and the lines they print. No widgets here, only text.

#include <QString>
#include <QStringList>

namespace qx::definitions {

enum class Side { Input, Output };

// "No Input Units selected..." / "No Output Units selected...": the text of a window whose
// unit list has no unit chosen.
QString noUnitText(Side side);
// "Definition of Input Units" / "Definition of Output Units": the caption before the
// first fill.
QString firstCaption(Side side);
// The caption after a fill: the plural name with its first character in upper case and
// the rest in lower case, or "Units Undefined" when plural is empty.
QString definitionCaption(Side side, const QString& plural);
// Four lines: the side's heading with the singular name in capitals, the class in
// capitals, 50 dashes and the comments after five blanks.
QString unitDefinitionText(Side side, const QString& singular, const QString& measure,
                           const QString& comments);

// The general window's text with no unit chosen, or when the chosen name matches no unit.
inline const QString kNoUnitsSelected = QStringLiteral("No Units Selected....");
// The general window's text of a unit: its singular name in capitals, the class in
// capitals, 46 dashes and the comments after four blanks. A unit without a class shows no
// class line; a unit without comments shows no dashes and no comments.
QString generalDefinitionText(const QString& singular, const QString& cls, const QString& comments);

// The printed page of a definition: a blank first line, the heading line, the class line,
// 59 dashes between empty lines, the wrapped comments (lines broken by CR LF) after five
// blanks, and an empty last line. With leaveOutEmpty, an empty class or empty comments
// leave their lines out as the general window's text does.
QStringList printedDefinition(const QString& heading, const QString& cls,
                              const QString& wrappedComments, bool leaveOutEmpty = false);

} // namespace qx::definitions
