#pragma once
// Clipboard text for the converter's Edit menu: what Paste to INPUT puts into the input box,
// and whether the clipboard's text is worth pasting at all.

#include <QLocale>
#include <QString>

namespace qx::engine {

// The clipboard's text as Paste to INPUT writes it into the input box: every group
// separator removed. In English that is every ","; in a locale with a decimal comma it is
// that locale's group separator ("." in German, a narrow blank in French), so "1.524,00"
// pasted in German keeps its decimal comma. Nothing else changes.
QString pasteText(const QString& clipboard, const QLocale& locale = QLocale());

// True when the text reads as a number (blanks around it, a sign, group separators, one
// decimal separator and an exponent), or when the text after its first "E" (or its first
// "e") is one to four characters long, counting the whole text when there is none: so
// "2.5 E+12" and any text of one to four characters qualify.
bool pasteEnabled(const QString& clipboard, const QLocale& locale = QLocale());

} // namespace qx::engine
