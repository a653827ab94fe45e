#include "converter/storequantityunits.h"

#include "database/error.h"
#include "engine/names.h"
#include "engine/nonlinear.h"

namespace qx::converter {

qx::engine::UnitFound StoreQuantityUnits::find(const QString& text, const QString& cls) const {
    QList<qx::engine::Unit> found;
    const auto add = [&](const QList<const qx::db::StoredUnit*>& units) {
        for (const qx::db::StoredUnit* s : units) {
            const bool seen = std::any_of(found.begin(), found.end(), [&](const auto& u) {
                return qx::engine::unitKey(u) == qx::engine::unitKey(s->unit);
            });
            if (!seen)
                found << s->unit;
        }
    };
    add(store_.withSymbol(text));
    add(store_.withName(text));
    if (found.size() > 1 && !cls.isEmpty()) {
        QList<qx::engine::Unit> inClass;
        for (const auto& u : found)
            if (qx::engine::sameName(u.cls, cls))
                inClass << u;
        if (!inClass.isEmpty())
            found = inClass;
    }
    if (found.isEmpty())
        return {};
    if (found.size() > 1)
        return {std::nullopt, QStringLiteral("\"%1\" means several units").arg(text)};
    return {found.first(), {}};
}

std::optional<qx::engine::PrimaryConversion>
StoreQuantityUnits::primaryBetween(const qx::engine::Unit& from, const qx::engine::Unit& to) const {
    try {
        return store_.primary(
            qx::engine::primaryConversionKey(from.cls, from.primaryUnit, to.primaryUnit));
    } catch (const qx::db::DbError&) {
        return std::nullopt;
    }
}

} // namespace qx::converter
