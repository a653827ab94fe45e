#include "engine/documenttext.h"

#include <algorithm>

namespace qx::engine {

QString Wrap_Document_Text(const QString& text) {
    constexpr qsizetype kLongLine = 80; // a line this long or longer is broken
    constexpr qsizetype kLooked = 81;   // characters looked at for a blank or dash
    const QString breakText = QStringLiteral("\r\n");
    QString result = text;
    qsizetype p = 0;
    while (p < result.size()) {
        const qsizetype lineEnd = result.indexOf(breakText, p);
        const qsizetype length = (lineEnd < 0 ? result.size() : lineEnd) - p;
        if (length < kLongLine) {
            if (lineEnd < 0)
                break;
            p = lineEnd + breakText.size();
            continue;
        }
        const qsizetype last = std::min(p + kLooked, result.size());
        qsizetype at = -1;
        for (qsizetype k = last - 1; k >= p; --k) {
            const QChar c = result.at(k);
            if (c == u' ' || c == u'-') {
                at = k;
                break;
            }
        }
        // With neither a blank nor a dash, the line is broken after its 80th character
        // (a line of exactly 80 such characters already fits).
        if (at < 0 && length == kLongLine) {
            p += length;
            continue;
        }
        const qsizetype breakAfter = at >= 0 ? at : p + kLongLine - 1;
        result.insert(breakAfter + 1, breakText);
        p = breakAfter + 1 + breakText.size();
    }
    return result;
}

} // namespace qx::engine
