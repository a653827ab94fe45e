// What the reader's reports show of a text, which characters a name may not hold, and how
// long reports are cut.
#include "unitsource/unitsource.h"

namespace qx::units {

QString printable(const QString& text) {
    constexpr qsizetype kShownAtMost = 80;
    QString out;
    qsizetype shown = 0;
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (++shown > kShownAtMost) {
            out += QStringLiteral("…");
            break;
        }
        const auto category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            out += QStringLiteral("\\u{%1}").arg(uint(c), 4, 16, QLatin1Char('0'));
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

std::optional<BadCharacter> badCharacter(const QString& name) {
    bool first = true;
    for (const char32_t c : QStringView(name).toUcs4()) {
        const auto category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            return BadCharacter{c, false};
        if (first &&
            (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
             category == QChar::Mark_Enclosing))
            return BadCharacter{c, true};
        first = false;
    }
    return std::nullopt;
}

QString andMore(const QStringList& named, qsizetype total) {
    QString text = named.join(QStringLiteral(", "));
    if (total > named.size())
        text += QStringLiteral(" and %1 more").arg(total - named.size());
    return text;
}

QStringList reportLines(const Diagnostics& diagnostics) {
    QStringList out;
    for (qsizetype i = 0; i < diagnostics.size() && i < kReportedAtMost; ++i)
        out << diagnostics[i].text();
    if (diagnostics.size() > kReportedAtMost)
        out << QStringLiteral("… and %1 more").arg(diagnostics.size() - kReportedAtMost);
    return out;
}

} // namespace qx::units
