#include "engine/quantitysplit.h"

#include "engine/exactratio.h"
#include "engine/numbertext.h"

#include <cmath>
#include <numeric>

namespace qx::engine {

namespace {

using Q = mpq_class;

// The ratios of each unit to the last, exactly (1 for the last).
std::optional<QList<Q>> ratiosToLast(const QList<Unit>& units, const QuantityUnits& lookup,
                                     QString* problem) {
    QList<Q> toLast(units.size(), Q(1));
    if (units.size() == 1)
        return toLast;
    const exact::PartRatios ratios = exact::partRatios(units, lookup);
    if (!ratios.problem.isEmpty()) {
        *problem = ratios.problem;
        return std::nullopt;
    }
    for (qsizetype i = units.size() - 2; i >= 0; --i)
        toLast[i] = toLast[i + 1] * ratios.ratios[i];
    return toLast;
}

QString decimalText(const Q& value, int decimals) {
    // value is a multiple of 10^-decimals.
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
    const Q scaled = value * scale;
    const mpz_class k = scaled.get_num() / scaled.get_den();
    QString digits = QString::fromStdString(k.get_str());
    if (decimals == 0)
        return digits;
    if (digits.size() <= decimals)
        digits = QString(decimals - digits.size() + 1, u'0') + digits;
    QString text = digits.left(digits.size() - decimals) + u'.' + digits.right(decimals);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

SplitQuantity splitQuantity(double value, const QList<Unit>& units, const QuantityUnits& lookup,
                            QuantityRounding rounding) {
    SplitQuantity s;
    if (units.isEmpty() || !std::isfinite(value)) {
        s.problem = QStringLiteral("the result is too large to calculate (beyond +-1.79E+308)");
        return s;
    }
    const bool fraction = rounding.denominator > 0;
    if (fraction ? rounding.denominator < 2 || rounding.denominator > 1000
                 : rounding.decimals < 0 || rounding.decimals > 30) {
        s.problem = QStringLiteral("the rounding asked for is out of range");
        return s;
    }
    const auto toLast = ratiosToLast(units, lookup, &s.problem);
    if (!toLast)
        return s;
    mpq_class step(1);
    if (fraction) {
        step = Q(1, rounding.denominator);
    } else {
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(rounding.decimals));
        step = Q(mpz_class(1), scale);
    }
    const Q magnitude = abs(exact::of(value));
    const qsizetype n = units.size();
    QList<mpz_class> wholes(n - 1);
    Q rem = magnitude;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        wholes[i] = exact::floorOf(rem / (*toLast)[i]);
        rem -= Q(wholes[i]) * (*toLast)[i];
    }
    Q last = exact::roundTo(rem, step);
    s.exact = last == rem;
    // A last part rounded up to a whole unit of the part before it carries into that part;
    // a carry that fills that part carries on (59 min 59.9999 s to 1 h 0 min 0 s).
    while (n > 1 && last >= (*toLast)[n - 2]) {
        last -= (*toLast)[n - 2];
        wholes[n - 2] += 1;
        for (qsizetype i = n - 2; i > 0; --i) {
            const Q filled = Q(wholes[i]) * (*toLast)[i];
            if (filled < (*toLast)[i - 1])
                break;
            // As many units of the part before as these wholes make; the rest stays here.
            const mpz_class up = exact::floorOf(filled / (*toLast)[i - 1]);
            wholes[i - 1] += up;
            const Q left = filled - Q(up) * (*toLast)[i - 1];
            wholes[i] = exact::floorOf(left / (*toLast)[i]);
            last += left - Q(wholes[i]) * (*toLast)[i];
        }
        last = exact::roundTo(last, step);
    }
    // A first part of more than 15 digits shows digits no double holds: it is not split.
    const mpz_class first = n > 1 ? wholes[0] : exact::floorOf(last);
    if (first >= mpz_class("1000000000000000", 10)) {
        s.problem = QStringLiteral("the result is too large to show in parts (a part of more "
                                   "than 15 digits)");
        return s;
    }
    Q shown = last;
    for (qsizetype i = 0; i + 1 < n; ++i)
        shown += Q(wholes[i]) * (*toLast)[i];
    s.negative = value < 0 && shown != 0;
    for (const mpz_class& w : wholes)
        s.wholes << QString::fromStdString(w.get_str());
    s.lastValue = exact::nearest(last).value_or(HUGE_VAL);
    s.shown = exact::nearest(s.negative ? Q(-shown) : shown).value_or(HUGE_VAL);
    if (!std::isfinite(s.lastValue) || !std::isfinite(s.shown)) {
        s.problem = QStringLiteral("the result is too large to calculate (beyond +-1.79E+308)");
        return s;
    }
    if (!fraction) {
        s.last = decimalText(last, rounding.decimals);
        return s;
    }
    const Q scaled = last * rounding.denominator; // a whole number of 1/denominator
    const mpz_class k = scaled.get_num() / scaled.get_den();
    const mpz_class whole = k / rounding.denominator;
    const long num = mpz_class(k % rounding.denominator).get_si();
    const long g = std::gcd(num, long(rounding.denominator));
    s.fractionWhole = whole.fits_slong_p() ? whole.get_si() : 0;
    s.numerator = num == 0 ? 0 : num / g;
    s.denominator = num == 0 ? 1 : rounding.denominator / g;
    const QString wholeText = QString::fromStdString(whole.get_str());
    if (num == 0)
        s.last = wholeText;
    else if (whole == 0)
        s.last = QStringLiteral("%1/%2").arg(s.numerator).arg(s.denominator);
    else
        s.last = QStringLiteral("%1 %2/%3").arg(wholeText).arg(s.numerator).arg(s.denominator);
    return s;
}

QString quantityText(const SplitQuantity& split, const QList<Unit>& units,
                     const QString& lastText) {
    QStringList parts;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const QString number = i + 1 < units.size() ? split.wholes.value(i)
                               : lastText.isEmpty() ? split.last
                                                    : lastText;
        const PartLabel label = partLabel(units[i], number == QLatin1String("1"));
        parts << (label.attached ? number + label.text : number + u' ' + label.text);
    }
    const QString text = parts.join(u' ');
    return split.negative ? u'-' + text : text;
}

int generalDecimals(double value) {
    const double m = std::fabs(value);
    if (m == 0 || !std::isfinite(m))
        return 0;
    const int magnitude = int(std::floor(std::log10(m)));
    return std::clamp(14 - magnitude, 0, 30);
}

QString residualText(double difference) {
    const double rounded = QString::number(std::fabs(difference), 'g', 2).toDouble();
    return (difference < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + generalForm(rounded);
}

} // namespace qx::engine
