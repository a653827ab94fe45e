#pragma once
// The text of conv_def.txt, the two saved default conversions: one line of six fields
// (class, input unit and output unit of default #1, then of default #2) joined by ", " and
// ended by a carriage return and line feed, without quotes. Two more fields may follow the
// sixth on its line: the output style saved with each default ("decimal", "scientific",
// "fraction 16", or "Undefined" for the automatic choice). A reader that takes six fields
// passes over them, and a file without them has the automatic style for both.

#include "engine/resultformat.h"

#include <QString>
#include <QStringList>

namespace qx::engine {

// The line written for both slots undefined.
inline const QString kUndefinedDefaults =
    QStringLiteral("Undefined, Undefined, Undefined, Undefined, Undefined, Undefined");

// The first six fields of the file's text (fewer when it holds fewer). A field runs from its
// first non-blank character up to the next comma or the end of its line; a line with fewer
// fields is continued by the next one, and empty lines are passed over. A unit name holding
// a comma therefore splits into two fields, which shifts the later ones.
QStringList defaultFields(const QString& content);

// The fields after the sixth on the sixth's line (at most two: the styles of #1 and #2).
QStringList defaultStyles(const QString& content);

// The file's line for six fields (or eight, with the styles), with its line break.
QString defaultsLine(const QStringList& fields);

// A style as the file writes it and reads it back; an unknown text, or a fraction's
// denominator that is none of kDenominators, reads as the automatic style.
struct SavedStyle {
    OutputStyle style = OutputStyle::Undefined;
    int denominator = kDefaultDenominator;
};
QString savedStyleText(const SavedStyle& style);
SavedStyle savedStyle(const QString& text);

} // namespace qx::engine
