/*
 * Rewrites a typed number as an expression for Real::parse(), so that no digit passes through a
 * double. The text is first brought to a plain decimal point, then matched as a whole against
 * three forms, and exactDecimal() tidies the decimals put into the expression.
 */
#include "exact/typed.h"

#include <QRegularExpression>

namespace qx::exact {

std::optional<Real> typedValue(const QString& text, const QLocale& locale, bool grouped) {
    QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 400)
        return std::nullopt;
    // Groups go before the point is replaced: with "." grouping and a decimal comma, "1.609,344"
    // becomes "1609,344", then "1609.344".
    if (grouped && !locale.groupSeparator().isEmpty())
        t.remove(locale.groupSeparator());
    if (locale.decimalPoint() != QLatin1String(".")) {
        if (t.contains(u'.'))
            return std::nullopt; // a point where the locale writes a comma: no number of ours
        t.replace(locale.decimalPoint(), QStringLiteral("."));
    }
    static const QString number =
        QStringLiteral("(?:\\d+\\.?\\d*|\\.\\d+)(?:\\s*[eE]\\s*[+-]?\\s*\\d+)?");
    static const QRegularExpression decimal(QStringLiteral("^([+-]?%1)$").arg(number));
    static const QRegularExpression fraction(
        QStringLiteral("^([+-]?%1)\\s*/\\s*(%1)$").arg(number));
    static const QRegularExpression mixed(
        QStringLiteral("^([+-]?)(\\d+)\\s+(\\d*\\.?\\d+)\\s*/\\s*(\\d*\\.?\\d+)$"));
    QString expression;
    if (const auto m = decimal.match(t); m.hasMatch()) {
        expression = exactDecimal(m.captured(1));
    } else if (const auto f = fraction.match(t); f.hasMatch()) {
        expression = QStringLiteral("(%1)/(%2)")
                         .arg(exactDecimal(f.captured(1)), exactDecimal(f.captured(2)));
    } else if (const auto x = mixed.match(t); x.hasMatch()) {
        // The sign stays outside the parentheses to cover the fraction too: "-2 1/2" becomes
        // "-(2+(1)/(2))", which is -5/2, not -3/2.
        expression =
            QStringLiteral("%1(%2+(%3)/(%4))")
                .arg(x.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString(),
                     x.captured(2), exactDecimal(x.captured(3)), exactDecimal(x.captured(4)));
    } else {
        return std::nullopt;
    }
    // A zero denominator, as in "1/0", matches the pattern and is refused only here.
    return Real::parse(expression);
}

// A decimal as the exact expressions write it: no blanks, a digit on both sides of the point.
QString exactDecimal(QString t) {
    t.remove(u' ');
    const qsizetype point = t.indexOf(u'.');
    if (point < 0)
        return t;
    const auto isDigit = [&t](qsizetype i) {
        return i >= 0 && i < t.size() && t[i] >= u'0' && t[i] <= u'9';
    };
    // The digit after the point goes in first, as that leaves the point's index valid for the
    // second check.
    if (!isDigit(point + 1))
        t.insert(point + 1, u'0');
    if (!isDigit(point - 1))
        t.insert(point, u'0');
    return t;
}

} // namespace qx::exact
