#pragma once
// The converter window's units as the quantity reader looks them up (engine/quantity.h):
// symbols as written and names ignoring case in the unit store, a text that means units of
// several classes settled by the class of the quantity, and the primary conversions of the
// store.

#include "database/unitstore.h"
#include "engine/quantity.h"

namespace qx::converter {

class StoreQuantityUnits : public qx::engine::QuantityUnits {
public:
    explicit StoreQuantityUnits(qx::db::UnitStore& store) : store_(store) {}
    qx::engine::UnitFound find(const QString& text, const QString& cls) const override;
    std::optional<qx::engine::PrimaryConversion>
    primaryBetween(const qx::engine::Unit& from, const qx::engine::Unit& to) const override;

private:
    qx::db::UnitStore& store_;
};

} // namespace qx::converter
