#pragma once
// The code pages of rich text: which one a font's \fcharset stands for, the bytes of
// Windows-1252 and of the Symbol font read without the toolkit's codecs, and the toolkit's
// decoders of the others, each made once.

#include <QChar>
#include <QStringDecoder>
#include <map>
#include <memory>

namespace qx::documents {

// Code pages that stand for a font's character set rather than a table of the toolkit.
inline constexpr int kDocumentPage = -1; // the document's own code page
inline constexpr int kSymbolPage = -2;   // the Symbol font's characters (kSymbol)
inline constexpr int kPrivatePage = -3;  // another symbol font: its glyphs at U+F000 + byte

// The code page of a font's \fcharset (one of the pages above for the document's own, the
// Symbol font and other symbol fonts).
int charsetPage(int charset);

// A byte of Windows-1252.
QChar cp1252(unsigned char byte);
// A byte of the Symbol font; one of another symbol font (its glyph in the private area).
QChar symbolCharacter(unsigned char byte);
QChar privateCharacter(unsigned char byte);

class CodePageDecoders {
public:
    // The toolkit's decoder of a code page, made once; none for 1252 (read with cp1252())
    // and when the toolkit has no such codec (the text is then read as Windows-1252).
    QStringDecoder* decoderFor(int page);

private:
    std::map<int, std::unique_ptr<QStringDecoder>> decoders_;
};

} // namespace qx::documents
