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

} // namespace

QString plainResult(const ExactCatalog* exact, const ValueReading& value, const CatalogUnit& from,
                    const CatalogUnit& to, const Conversion& c) {
    if (exact && shortestDigits(c.value) > 13)
        if (const auto x = qx::exact::Real::parse(value.expression))
            if (const auto e = exact->convert(*x, from, to, c); e && e->ok())
                if (const auto shortForm = qx::exact::shortForm(e->value))
                    return *shortForm;
    return qx::engine::generalForm(c.value);
}

} // namespace qx::cli
