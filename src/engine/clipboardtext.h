#pragma once
// Clipboard text for the converter's Edit menu: what Paste to INPUT puts into the input box,
// and whether the clipboard's text is worth pasting at all.

#include <QLocale>
#include <QString>

namespace qx::engine {

// What Paste to INPUT makes of the clipboard's text.
struct PasteReading {
    // The text holds a number whose points and commas can be read neither in the locale nor
    // the other way round ("1.2.3"): nothing is pasted, rather than a number of another size.
    bool refused = false;
    QString text; // what goes into the input box when not refused
};

// The clipboard's text as Paste to INPUT writes it into the input box. Blanks, tabs and line
// ends around it are dropped. Of the number at its start (a sign, digits, points and commas,
// the locale's group separator), a group separator is removed only where it groups the
// digits in threes ("1,234,567.5" in English, "1.234,5" and "1.234.567" in German; also a
// comma in a locale with a decimal point, as the program writes it). A number that does not
// read so but reads with "." and "," the other way round is written with the locale's
// decimal separator ("0.5" pasted in German gives "0,5", "1,234.5" gives "1234,5"; "1,5" in
// English gives "1.5"). Anything else is refused. What follows the number (an exponent, a
// fraction, words) stays as it is; a text without digits at its start only loses its group
// separators.
PasteReading readPaste(const QString& clipboard, const QLocale& locale = QLocale());

// True when the text reads as a number (blanks around it, a sign, group separators as
// readPaste accepts them, one decimal separator and an exponent), or when the text after its
// first "E" (or its first "e") is one to four characters long, counting the whole text when
// there is none: so "2.5 E+12" and any text of one to four characters qualify.
bool pasteEnabled(const QString& clipboard, const QLocale& locale = QLocale());

} // namespace qx::engine
