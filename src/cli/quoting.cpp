#include "cli/quoting.h"

#include <algorithm>

namespace qx::cli {

namespace {

bool shownAsItself(char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false; // an unpaired surrogate
    const auto category = QChar::category(c);
    return category != QChar::Other_Control && category != QChar::Other_Format;
}

QString escaped(char32_t c) {
    switch (c) {
    case U'\t':
        return QStringLiteral("\\t");
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    default:
        return QStringLiteral("\\u") +
               QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
}

} // namespace

QString shown(const QString& text, qsizetype longest) {
    QString out;
    out.reserve(std::min(text.size(), longest) + 8);
    qsizetype i = 0;
    while (i < text.size()) {
        char32_t c = text[i].unicode();
        qsizetype width = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            width = 2;
        }
        const QString piece = shownAsItself(c) ? text.mid(i, width) : escaped(c);
        if (out.size() + piece.size() > longest)
            break;
        out += piece;
        i += width;
    }
    if (i < text.size())
        out += QChar(0x2026); // HORIZONTAL ELLIPSIS
    return out;
}

} // namespace qx::cli
