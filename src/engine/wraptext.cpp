#include "engine/wraptext.h"

namespace qx::engine {

QString Wrap_Print_Text(const QString& text) {
    constexpr qsizetype kWidth = 70;
    const QString kBreak = QStringLiteral("\r\n");
    QString s = text;
    // Positions below count from 0; `lineStart` is where the current line begins, so the
    // search for a blank or dash never walks back into a line already broken.
    qsizetype lineStart = 0;
    qsizetype p = kWidth - 1;
    while (p + 1 < s.size()) {
        qsizetype q = p;
        while (q >= lineStart && s[q] != QLatin1Char(' ') && s[q] != QLatin1Char('-'))
            --q;
        if (q < lineStart)
            q = p; // a run with nothing to break at: break it at the 70th position
        s.insert(q + 1, kBreak);
        lineStart = q + 1 + kBreak.size();
        p = q + kWidth;
    }
    return s;
}

} // namespace qx::engine
