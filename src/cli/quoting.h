#pragma once
// Input repeated in a message: a mistyped name or value is shown so that the reader sees it,
// and a terminal shows exactly that: no escape sequence, tab or line break of the input
// reaches it, and a text of any length is shown by its beginning.

#include <QString>

namespace qx::cli {

// The most characters of a text that quoted() shows before "…".
inline constexpr qsizetype kQuotedLength = 60;
// The same for a name of the database shown in a message (a unit, class or symbol).
inline constexpr qsizetype kShownNameLength = 200;

// The text with every control or format character (Unicode categories Cc and Cf, and
// unpaired surrogates) written as \t, \n, \r or \u followed by its code in hex (an escape
// is "\u001B", a right-to-left override "\u202E"). A text whose written form is longer than
// `longest` characters is cut there and ends with "…".
QString shown(const QString& text, qsizetype longest = kShownNameLength);

// Input as a message repeats it: shown(text, kQuotedLength) in double quotes,
// "\"1 ft ft ft…\"".
inline QString quoted(const QString& text) {
    return QLatin1Char('"') + shown(text, kQuotedLength) + QLatin1Char('"');
}

} // namespace qx::cli
