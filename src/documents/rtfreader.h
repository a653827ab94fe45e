#pragma once
// A reader of the rich text (RTF) that the program's own documents use, into a QTextDocument:
// groups, \par, \line, \tab, bold, italic, underline, font sizes, the font and colour tables,
// \'hh in the code page of the font's character set (\fcharset: Cyrillic, Greek, Symbol, ...)
// or else in the document's, \uN with its fallback, and the destinations that carry no text of
// the document (\*, \fonttbl, \info, pictures, ...), which are skipped.
//
// It reads any input in one pass, without recursion, in time proportional to its size:
// unbalanced braces, a truncated file, binary data or deep nesting end in the text read so far,
// never in a crash or a hang. Groups nested deeper than kMaxDepth are dropped with their text,
// and the document ends after kMaxParagraphs paragraphs or kMaxCharacters characters (far
// beyond any document of ours; a text document that large would take minutes to build).

#include <QByteArray>

class QTextDocument;

namespace qx::documents {

inline constexpr int kMaxDepth = 1000;
inline constexpr int kMaxParagraphs = 20000;
inline constexpr qsizetype kMaxCharacters = 1000000;

// Replaces the content of `document` with the rich text in `rtf`. False (and the document
// left empty) when `rtf` is not rich text: it must begin, after blanks, with "{\rtf".
bool readRtf(const QByteArray& rtf, QTextDocument& document);

} // namespace qx::documents
