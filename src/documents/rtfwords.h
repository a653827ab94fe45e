#pragma once
// The control words the rich-text reader acts on, found by one look-up in a sorted table
// (a binary search over the words' bytes) instead of a comparison with each in turn.

#include <QByteArrayView>

namespace qx::documents {

enum class RtfWord : unsigned char {
    Other,              // a word the reader does not act on (and any word over 32 letters)
    SkippedDestination, // a destination whose text is not part of the document (\info, \pict, ...)
    Bin,
    FontTable,
    ColorTable,
    U,
    Par,
    Sect,
    Page,
    Row,
    Line,
    Tab,
    Cell,
    Emdash,
    Endash,
    Bullet,
    Lquote,
    Rquote,
    Ldblquote,
    Rdblquote,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    FontSize,
    Font,
    ColourIndex,
    Plain,
    UnicodeSkip,
    DefaultFont,
    DefaultTab,
    AnsiCodePage,
    Mac,
    Pc,
    Pca,
    FontCharset,
    FontSwiss,
    FontRoman,
    FontModern,
    FontScript,
    FontDecor,
    Red,
    Green,
    Blue,
};

// What `word` (the letters of a control word, case as written) is to the reader.
RtfWord rtfWord(QByteArrayView word);

} // namespace qx::documents
