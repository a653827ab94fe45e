#include "engine/classrows.h"

namespace qx::engine {

namespace {

PrimaryConversionRow row(const QString& cls, const QString& input, const QString& output,
                         const PrimaryConversion& conversion, const QString& description) {
    return {cls, input, output, conversion, description, false};
}

} // namespace

QString conversionDescription(const QString& cls, const QString& first, const QString& second) {
    return QStringLiteral("Base %1 conversion is %2 <--> %3").arg(cls, first, second);
}

QList<PrimaryConversionRow> pairRows(const QString& cls, const QString& first,
                                     const QString& second, const PrimaryConversion& forward,
                                     const PrimaryConversion& reverse, const QString& description) {
    PrimaryConversion back = reverse;
    back.kind = reverseKind(forward.kind);
    back.scale = forward.reverseScale;
    back.reverseScale = forward.scale;
    return {row(cls, first, second, forward, description),
            row(cls, second, first, back, description)};
}

PrimaryConversionRow selfRow(const QString& cls, const QString& unit, const QString& description) {
    return row(cls, unit, unit, {}, description);
}

ClassRows newClassRows(const NewClass& added) {
    const QString& cls = added.cls;
    ClassRows rows;
    for (const Unit* u : {&added.first, &added.second}) {
        Unit primary;
        primary.plural = u->plural;
        primary.singular = u->singular;
        primary.comments = u->comments;
        primary.cls = cls;
        primary.primaryUnit = u->plural;
        primary.primary = true;
        primary.user = true;
        rows.units << primary;
    }
    const QString &i = added.first.plural, &o = added.second.plural;
    const QString description = conversionDescription(cls, i, o);
    rows.primaries = pairRows(cls, i, o, added.forward, added.reverse, description);
    rows.primaries << selfRow(cls, i, description) << selfRow(cls, o, description);
    for (auto& p : rows.primaries)
        p.user = true;
    return rows;
}

} // namespace qx::engine
