#pragma once
// The text of conv_def.txt, the two saved default conversions: one line of six fields
// (class, input unit and output unit of default #1, then of default #2) joined by ", " and
// ended by a carriage return and line feed, without quotes.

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

// The file's line for six fields, with its line break.
QString defaultsLine(const QStringList& fields);

} // namespace qx::engine
