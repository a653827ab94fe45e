#pragma once
// The primary conversions of the shipped unit files that are not linear, by conversion key
// (engine::primaryConversionKey), with the kinds and scales the files give them. The engine's
// tests convert through these; tst_database_content checks that the shipped database holds
// exactly these rows.

#include "engine/conversion.h"

#include <QHash>
#include <QString>

namespace qx::test {

inline const QHash<QString, qx::engine::PrimaryConversion>& shippedKinds() {
    using K = qx::engine::ConversionKind;
    const double sqFeetToSqMeters = 0.09290304, sqMetersToSqFeet = 10.7639104167097;
    const double feetToMeters = 0.3048, metersToFeet = 3.28083989501312;
    static const QHash<QString, qx::engine::PrimaryConversion> kinds{
        {"circularcirc. degrees% (slope)", {1, 0, K::Tangent, 1, 1}},
        {"circular% (slope)circ. degrees", {1, 0, K::Arctangent, 1, 1}},
        {"dbh (forestry)feet dbhsq ft (ba/tree)", {1, 0, K::CircleArea, 1, 1}},
        {"dbh (forestry)sq ft (ba/tree)feet dbh", {1, 0, K::CircleDiameter, 1, 1}},
        {"circular areafeet diametersq ft (circular)", {1, 0, K::CircleArea, 1, 1}},
        {"circular areasq ft (circular)feet diameter", {1, 0, K::CircleDiameter, 1, 1}},
        {"circular areameters diametersq m (circular)", {1, 0, K::CircleArea, 1, 1}},
        {"circular areasq m (circular)meters diameter", {1, 0, K::CircleDiameter, 1, 1}},
        {"circular areafeet diametersq m (circular)",
         {1, 0, K::CircleArea, sqFeetToSqMeters, metersToFeet}},
        {"circular areameters diametersq ft (circular)",
         {1, 0, K::CircleArea, sqMetersToSqFeet, feetToMeters}},
        {"circular areasq ft (circular)meters diameter",
         {1, 0, K::CircleDiameter, feetToMeters, sqMetersToSqFeet}},
        {"circular areasq m (circular)feet diameter",
         {1, 0, K::CircleDiameter, metersToFeet, sqFeetToSqMeters}},
        {"fuel economy/consumptionkilometers per literliters per 100 kilometers",
         {100, 0, K::Reciprocal, 1, 1}},
        {"fuel economy/consumptionliters per 100 kilometerskilometers per liter",
         {100, 0, K::Reciprocal, 1, 1}},
        {"energy economy/consumptionkilometers per kilowatt-hourkilowatt-hours per 100 kilometers",
         {100, 0, K::Reciprocal, 1, 1}},
        {"energy economy/consumptionkilowatt-hours per 100 kilometerskilometers per kilowatt-hour",
         {100, 0, K::Reciprocal, 1, 1}},
    };
    return kinds;
}

// The conversion of `key` with factor and addition: of its shipped kind, or linear.
inline qx::engine::PrimaryConversion shippedConversion(const QString& key, double factor,
                                                       double addition) {
    qx::engine::PrimaryConversion p = shippedKinds().value(key);
    p.factor = factor;
    p.addition = addition;
    return p;
}

} // namespace qx::test
