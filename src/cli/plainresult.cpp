#include "cli/plainresult.h"

#include "engine/numbertext.h"
#include "exact/answer.h"

#include <QLocale>

namespace qx::cli {

namespace {

// The significant digits of the shortest text that reads back as v.
int shortestDigits(double v) {
    const QString t = QString::number(v, 'e', QLocale::FloatingPointShortest);
    int digits = 0;
    for (const QChar ch : t) {
        if (ch == u'e')
            break;
        if (ch.isDigit())
            ++digits;
    }
    return digits;
}

// `exact()` gives the exact values (or null), asked only where the double is not enough.
template <typename Exact>
QString plainResultOf(const Exact& exact, const ValueReading& value, const CatalogUnit& from,
                      const CatalogUnit& to, const Conversion& c) {
    if (shortestDigits(c.value) > 13)
        if (const auto x = qx::exact::Real::parse(value.expression))
            if (const ExactCatalog* catalog = exact())
                if (const auto e = catalog->convert(*x, from, to, c); e && e->ok()) {
                    if (const auto shortForm = qx::exact::shortForm(e->value))
                        return *shortForm;
                    // Longer: the general form of the double nearest to the exact value, never
                    // of the chain's double, whose last digits a subtraction on the way may
                    // have spoilt (32.1 °F is 0.0555555555555556 °C, not 0.0555555555555571).
                    if (const auto nearest = e->value.toDouble())
                        return qx::engine::generalForm(*nearest);
                }
    return qx::engine::generalForm(c.value);
}

} // namespace

QString plainResult(const ExactSource& exact, const ValueReading& value, const CatalogUnit& from,
                    const CatalogUnit& to, const Conversion& c) {
    return plainResultOf([&] { return exact ? exact() : nullptr; }, value, from, to, c);
}

QString plainResult(const ExactCatalog* exact, const ValueReading& value, const CatalogUnit& from,
                    const CatalogUnit& to, const Conversion& c) {
    return plainResultOf([exact] { return exact; }, value, from, to, c);
}

} // namespace qx::cli
