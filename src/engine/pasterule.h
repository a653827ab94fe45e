#pragma once
// What a pasted or dropped text makes of a number box that filters its keys. Every route that
// puts a text into such a box (Edit > Paste to INPUT, the paste keys, the box's context menu,
// the middle mouse button's selection, a drop from another program) takes the text only when
// it is one number, and then writes it as the box's key filter would have let it be typed;
// anything else is refused and the box keeps what it held. Typed letters never reach the box,
// so a pasted one must not either: the box's value would be read from whatever number stood
// at the start of the text ("9 apples" converting as 9).

#include <QLocale>
#include <QString>

namespace qx::engine {

enum class PasteRefusal {
    None,       // the text is taken
    Separators, // its points and commas read neither in the locale nor the other way round
    NotANumber, // anything else: words, two numbers, an empty text
};

struct PastedNumber {
    PasteRefusal refusal = PasteRefusal::None;
    QString text; // the box's new text when taken
};

// The converter's input box. The text is read as Paste to INPUT reads the clipboard
// (readPaste: blanks around it dropped, group separators removed where they group digits in
// threes, a number written the other way round read as meant) and must then be a decimal
// ("-0,25" in German), a number with an exponent ("1.5e12", "2.5 E-3"), a fraction ("3/4",
// "1.5/2") or a mixed number ("1 3/4"). It is written as typing it gives: the exponent as
// " E+12" / " E-3", a leading "+" dropped. Every character of the result passes filterKey.
// A text of nothing but blanks is taken as the empty text (the clipboard holds no text).
PastedNumber pasteIntoInput(const QString& text, const QLocale& locale = QLocale());

// A factor or test box of the worksheets, which read "." as the decimal point and whose key
// filter (onlyNumbers) keeps digits, "+", "-", "." and "E"/"e": a decimal number with an
// optional exponent, read as readPaste reads it in English ("1,234.5" gives 1234.5, "0,3048"
// gives 0.3048), blanks inside the exponent dropped ("1.5 E-3" gives "1.5E-3"). Fractions
// and anything else are refused; blanks alone give the empty text.
PastedNumber pasteIntoFactorBox(const QString& text);

// The message of a refused paste: what was pasted (its first 40 characters) and why it was
// refused; the box is left as it was.
QString pasteRefusalText(const PastedNumber& pasted, const QString& text);

} // namespace qx::engine
