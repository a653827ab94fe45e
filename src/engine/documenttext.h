#pragma once
// Line breaking for printing a document: no printed line runs off the page.

#include <QString>

namespace qx::engine {

// Lines are separated by a carriage return and a line feed. Every line of 80 or more
// characters is broken after the last blank or dash among its first 81 characters (the blank
// or dash stays at the end of the broken line), or after its 80th character when those hold
// neither; the rest becomes a line of its own and is examined in turn. Shorter lines are left
// alone, so no line of the result is longer than 81 characters.
QString Wrap_Document_Text(const QString& text);

} // namespace qx::engine
