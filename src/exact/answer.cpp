#include "exact/answer.h"

#include "engine/numbertext.h"

namespace qx::exact {

QString Answer::mark() const {
    return exact ? QStringLiteral("exactly") : QStringLiteral("\u2248");
}

Answer exactAnswer(const Real& value) {
    Answer a;
    if (value.isRational()) {
        a.exact = true;
        const mpq_class& q = value.rational();
        const auto expanded = expansion(q, kLongestExpansion);
        if (expanded && !expanded->contains(u'('))
            a.text = *expanded;
        else if (expanded)
            a.text = QString::fromStdString(q.get_str()) + QStringLiteral(" = ") + *expanded;
        else
            a.text = QString::fromStdString(q.get_str());
        return a;
    }
    a.text = roundedText(value, kApproximateDigits);
    return a;
}

QString roundedText(const Real& value, int n) {
    const auto d = roundReal(value, n);
    return d ? digitsText(*d) : QString();
}

std::optional<QString> shortForm(const Real& value) {
    if (!value.isRational())
        return std::nullopt;
    const auto digits = significantDigits(value.rational());
    if (!digits || *digits > 15)
        return std::nullopt;
    const auto d = value.toDouble();
    if (!d && !value.isZero())
        return std::nullopt;
    return qx::engine::generalForm(d.value_or(0));
}

} // namespace qx::exact
