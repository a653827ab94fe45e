/*
 * Finds the exact values behind the doubles stored for two units and their primary conversion, and
 * passes them to convert(). There are two ways in: convertStored() queries the units, the
 * conversion and the exact rows on each call, while ExactCache::convert() is handed the doubles
 * and keeps exact rows and user marks between calls. On both, each double goes through
 * storedValue() together with its exact row, and one number without an exact value ends the
 * conversion with nothing, so exact and rounded numbers are never mixed.
 */
#include "exact/stored.h"

#include "database/conversionkinds.h"
#include "database/statements.h"
#include "engine/names.h"
#include "engine/nonlinear.h"

namespace qx::exact {

namespace f = qx::db::field;

// All four numbers must have an exact value, even where the unit serves only as the input or only
// as the output of a conversion.
std::optional<ExactFactors> exactFactors(const qx::db::ExactRows& rows,
                                         const qx::engine::UnitFactors& stored, bool user) {
    const auto k =
        storedValue(rows.of(f::kInputConversion, stored.inConversion, user), stored.inConversion);
    const auto a =
        storedValue(rows.of(f::kInputAddition, stored.inAddition, user), stored.inAddition);
    const auto o = storedValue(rows.of(f::kOutputConversion, stored.outConversion, user),
                               stored.outConversion);
    const auto b =
        storedValue(rows.of(f::kOutputAddition, stored.outAddition, user), stored.outAddition);
    if (!k || !a || !o || !b)
        return std::nullopt;
    // Filled by position: input factor and addition, then output factor and addition. All four
    // have one type, so a swapped pair would still compile.
    return ExactFactors{*k, *a, *o, *b};
}

// Works as exactFactors() does, on a primary conversion's four numbers. The kind is copied from
// `stored` as it stands, so the caller must have set it before.
std::optional<ExactPrimary> exactPrimary(const qx::db::ExactRows& rows,
                                         const qx::engine::PrimaryConversion& stored, bool user) {
    const auto P = storedValue(rows.of(f::kConversion, stored.factor, user), stored.factor);
    const auto A = storedValue(rows.of(f::kAddition, stored.addition, user), stored.addition);
    const auto s = storedValue(rows.of(f::kScale, stored.scale, user), stored.scale);
    const auto r =
        storedValue(rows.of(f::kReverseScale, stored.reverseScale, user), stored.reverseScale);
    if (!P || !A || !s || !r)
        return std::nullopt;
    return ExactPrimary{stored.kind, *P, *A, *s, *r};
}

std::optional<ExactResult> convertStored(qx::db::Connection& connection, const QString& from,
                                         const QString& to, const Real& x) {
    namespace sql = qx::db::sql;
    const auto in = connection.query(sql::kUnitByPlural, {from});
    const auto out = connection.query(sql::kUnitByPlural, {to});
    if (in.isEmpty() || out.isEmpty())
        return std::nullopt;
    const auto row = [](const qx::db::Results& r) {
        return qx::engine::UnitFactors{r.number(QStringLiteral("input conversion")),
                                       r.number(QStringLiteral("input addition")),
                                       r.number(QStringLiteral("output conversion")),
                                       r.number(QStringLiteral("output addition"))};
    };
    // The units' mark is text compared without regard to case; the primary conversion's is read
    // with yesNo() further down.
    const auto isUser = [](const qx::db::Results& r) {
        return r.text(QStringLiteral("User")).compare(QLatin1String("yes"), Qt::CaseInsensitive) ==
               0;
    };
    if (qx::engine::nameKey(in.text(QStringLiteral("Class"))) !=
        qx::engine::nameKey(out.text(QStringLiteral("Class"))))
        return std::nullopt;
    // After the check above the input unit's class stands for both. The USmetric values go in
    // input first, output second.
    const QString key = qx::engine::primaryConversionKey(in.text(QStringLiteral("Class")),
                                                         in.text(QStringLiteral("USmetric")),
                                                         out.text(QStringLiteral("USmetric")));
    const auto p = connection.query(sql::kPrimaryByKey, {key});
    if (p.isEmpty())
        return std::nullopt;
    qx::engine::PrimaryConversion primary;
    primary.factor = p.number(QStringLiteral("Conversion"));
    primary.addition = p.number(QStringLiteral("Addition"));
    // Only the factor and the addition are set above. exactPrimary() also reads the kind and both
    // scales, so this call has to come before it.
    qx::db::readConversionKind(connection, key, primary);
    const auto inFactors =
        exactFactors(qx::db::readExactRows(connection, from), row(in), isUser(in));
    const auto outFactors =
        exactFactors(qx::db::readExactRows(connection, to), row(out), isUser(out));
    const auto exactP = exactPrimary(qx::db::readExactRows(connection, key), primary,
                                     p.yesNo(QStringLiteral("User")));
    if (!inFactors || !outFactors || !exactP)
        return std::nullopt;
    return convert(x, *inFactors, *outFactors, *exactP);
}

// Every conversion through the cache starts here. The first call finds state_ empty and reads
// everything; later calls return at once while the database reports the same state.
void ExactCache::refresh(qx::db::Connection& connection) {
    const qx::db::DataState now = connection.dataState();
    if (state_ && *state_ == now)
        return;
    values_ = qx::db::ExactValues::read(connection);
    // The loops below only insert, so without clearing, a unit that was deleted or lost its mark
    // would still count as the user's.
    userUnits_.clear();
    userPrimaries_.clear();
    const auto units = connection.query(
        QStringLiteral("SELECT [input units] FROM allconversions WHERE [user] = 'yes'"));
    for (int i = 0; i < units.rowCount(); ++i)
        userUnits_.insert(qx::engine::nameKey(units.valueAt(i, 0).toString()));
    const auto primaries = connection.query(
        QStringLiteral("SELECT [conversion name] FROM primaryconversion WHERE [user] = 1"));
    for (int i = 0; i < primaries.rowCount(); ++i)
        userPrimaries_.insert(qx::engine::nameKey(primaries.valueAt(i, 0).toString()));
    state_ = connection.dataState();
}

// The caller's doubles are matched with the cached rows, so they must be the numbers stored under
// these names. The marks were inserted folded by nameKey(), and each lookup folds its name
// likewise.
std::optional<ExactResult> ExactCache::convert(qx::db::Connection& connection, const Real& x,
                                               const QString& from, double inConversion,
                                               double inAddition, const QString& to,
                                               double outConversion, double outAddition,
                                               const QString& key,
                                               const qx::engine::PrimaryConversion& primary) {
    refresh(connection);
    const auto inRows = values_.rowsOf(from);
    const bool inUser = userUnits_.contains(qx::engine::nameKey(from));
    const auto outRows = values_.rowsOf(to);
    const bool outUser = userUnits_.contains(qx::engine::nameKey(to));
    const auto k = storedValue(inRows.of(f::kInputConversion, inConversion, inUser), inConversion);
    const auto a = storedValue(inRows.of(f::kInputAddition, inAddition, inUser), inAddition);
    const auto o =
        storedValue(outRows.of(f::kOutputConversion, outConversion, outUser), outConversion);
    const auto b = storedValue(outRows.of(f::kOutputAddition, outAddition, outUser), outAddition);
    const auto p = exactPrimary(values_.rowsOf(key), primary,
                                userPrimaries_.contains(qx::engine::nameKey(key)));
    if (!k || !a || !o || !b || !p)
        return std::nullopt;
    // Each unit brings only the half used here; the other half is filled with factor 1 and
    // addition 0. Unlike in convertStored(), an input unit whose output factor has no exact value
    // can therefore still be converted. The qualified name is needed because the member convert()
    // hides the free function.
    return qx::exact::convert(x, {*k, *a, 1, 0}, {1, 0, *o, *b}, *p);
}

} // namespace qx::exact
