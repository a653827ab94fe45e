#include "engine/mixedoutput.h"

#include "engine/exactratio.h"
#include "engine/pictures.h"
#include "engine/quantitysplit.h"

#include <algorithm>

namespace qx::engine {

namespace {

// A part as splitQuantity writes it ("6.93", "66", "6 15/16"), exactly.
mpq_class partValue(const SplitQuantity& split) {
    if (split.denominator > 1 || split.numerator != 0)
        return mpq_class(long(split.fractionWhole)) +
               mpq_class(long(split.numerator), static_cast<unsigned long>(split.denominator));
    const QString text = split.last;
    const qsizetype point = text.indexOf(u'.');
    const QString digits = point < 0 ? text : text.left(point) + text.mid(point + 1);
    mpz_class scale = 1;
    if (point >= 0)
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(text.size() - point - 1));
    mpq_class q(mpz_class(digits.toStdString(), 10), scale);
    q.canonicalize();
    return q;
}

QString rationalText(const mpq_class& q) {
    if (q.get_den() == 1)
        return QString::fromStdString(q.get_num().get_str());
    return QString::fromStdString(q.get_num().get_str()) + u'/' +
           QString::fromStdString(q.get_den().get_str());
}

} // namespace

MixedOutput mixedOutputText(const OutputState& s, const QList<Unit>& parts,
                            const QuantityUnits& units, const QLocale& locale) {
    MixedOutput out;
    out.decimals = s.decimals;
    const exact::PartRatios ratios = exact::partRatios(parts, units);
    if (parts.size() < 2 || !ratios.problem.isEmpty() || !std::isfinite(s.result))
        return out;
    // How many of each part make one of the first, and the result in the last part.
    QList<mpq_class> toLast(parts.size(), mpq_class(1));
    for (qsizetype i = parts.size() - 2; i >= 0; --i)
        toLast[i] = toLast[i + 1] * ratios.ratios[i];
    const auto inLast = exact::nearest(exact::of(s.result) * toLast[0]);
    if (!inLast)
        return out;

    const bool fraction = s.style == OutputStyle::Fraction;
    int level = std::clamp(s.decimals, 1, 15);
    SplitQuantity split;
    QString lastText;
    for (;;) {
        split = splitQuantity(*inLast, parts, units,
                              fraction ? QuantityRounding{-1, std::clamp(s.denominator, 2, 1000)}
                                       : QuantityRounding{level - 1, 0});
        if (!split.ok())
            return out;
        if (fraction) {
            lastText = split.last;
            break;
        }
        lastText = formatDecimalLevel(split.lastValue, level, locale).value_or(split.last);
        // A result that shows as zero in every part widens as the plain output does.
        if (split.shown != 0 || *inLast == 0 || s.keepDecimals || level >= 15)
            break;
        ++level;
    }
    out.decimals = fraction ? s.decimals : level;
    out.text = quantityText(split, parts, lastText);
    out.residual = split.exact ? 0 : split.shown - *inLast;
    mpq_class shown = partValue(split);
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        shown += mpq_class(mpz_class(split.wholes.value(i).toStdString(), 10)) * toLast[i];
    shown /= toLast[0];
    if (split.negative)
        shown = -shown;
    shown.canonicalize();
    out.shownExact = rationalText(shown);
    return out;
}

} // namespace qx::engine
