#include "worksheets/exactnumbers.h"

#include "database/error.h"
#include "database/exactvalues.h"
#include "exact/typed.h"

#include <QLineEdit>
#include <cfloat>
#include <cmath>

namespace qx::worksheets {

using qx::exact::Real;

namespace {

// The exact value stands for the double: its nearest double, or within a few units of the
// last place of it (a reciprocal computed in doubles).
bool agrees(const Real& v, double kept) {
    if (kept == 0)
        return v.isZero();
    const auto d = v.toDouble();
    return d && std::fabs(*d - kept) <= 4 * DBL_EPSILON * std::fabs(kept);
}

std::optional<Real> read(const QLineEdit* box, double kept) {
    auto v = qx::exact::typedValue(box->text(), QLocale::c());
    if (!v || !agrees(*v, kept))
        return std::nullopt;
    return v;
}

std::optional<Real> agreeing(std::optional<Real> v, double kept) {
    if (!v || !agrees(*v, kept))
        return std::nullopt;
    return v;
}

} // namespace

ExactNumbers readExactNumbers(const QLineEdit* conversion, double conversionKept,
                              const QLineEdit* addition, double additionKept,
                              const QLineEdit* inverse, double inverseKept,
                              const QLineEdit* inverseAddition, double inverseAdditionKept,
                              bool derived) {
    ExactNumbers n;
    n.conversion = read(conversion, conversionKept);
    n.addition = read(addition, additionKept);
    if (!derived) {
        n.inverseConversion = read(inverse, inverseKept);
        n.inverseAddition = read(inverseAddition, inverseAdditionKept);
    } else if (n.conversion && !n.conversion->isZero()) {
        const Real reciprocal = n.conversion->reciprocal();
        n.inverseConversion = agreeing(reciprocal, inverseKept);
        if (n.addition)
            n.inverseAddition = agreeing(-(reciprocal * *n.addition), inverseAdditionKept);
    }
    return n;
}

void keepExact(qx::db::Connection& connection, const QString& name, const QString& field,
               const std::optional<Real>& value, double stored) {
    if (!value)
        return;
    try {
        qx::db::createExactValuesIfMissing(connection);
        qx::db::insertExactValue(connection, name, field, value->toString(), stored);
    } catch (const qx::db::DbError&) {
        // Known only as its double, as before the exact values were kept.
    }
}

} // namespace qx::worksheets
