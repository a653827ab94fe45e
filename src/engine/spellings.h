#pragma once
// The ways people write a unit's name or symbol other than as it is stored, reduced to one
// form so that the near-misses meet the stored text:
//
//   compactNameKey   a name or alias ignoring case, blanks, hyphens, full stops and "_":
//                    "light year", "lightyear", "light_year" and "Light-Year" are one name
//   looseSymbolKey   a symbol as written but for how powers and products are marked:
//                    "m^2", "m**2", "m2" and "m²"; "N·m", "N⋅m", "N*m", "N.m", "N_m" and "N m";
//                    "km / h"
//
// and the rewrites of a text that the look-up tries when the text is no name as it stands:
// "per" for "/" and back, "square"/"sq"/"cubic"/"cu" before a symbol, a symbol with an "s"
// of the plural ("BTUs"), a unit's name without its qualifier ("atmosphere" for
// "atmospheres (standard)") and "US"/"UK"/"imperial" written before or after a name.

#include <QString>
#include <QStringList>
#include <optional>

namespace qx::engine {

QString compactNameKey(const QString& text);
QString looseSymbolKey(const QString& text);
// The parts of a symbol written as a product ("N m", "kW·h", "lbf-ft": two parts each); one
// part where the text marks no product. A text whose parts are each a unit's symbol names a
// product of those units, and meets only a symbol written as a product: "m s" is never "ms".
QStringList productParts(const QString& text);

// The same text as identifiers of other programs write it, rewritten as people write it, for
// the look-up to try whole again where the text names nothing as written: "_" for a blank
// ("light_year", "cu_ft", "UK_gallon", "kilometer_per_hour", "degree_C"), the word "force"
// put after the name's last word ("force_pound", "force kilogram": "pound force";
// "UK_force_ton": "UK ton force"), and a qualifier written after the name put before it
// ("knot_international": "international knot"; "foot_survey", "ounce troy"). Empty where
// nothing changes; a rewritten text has nothing left to rewrite, so trying it again ends.
QString identifierAsWords(const QString& text);

// "miles/hour" -> "miles per hour" and "km per h" -> "km/h"; empty where nothing changes.
QString slashAsPer(const QString& text);
QString perAsSlash(const QString& text);

// "square ft", "sq ft", "sq. ft", "ft squared" -> {"ft", 2}; "cubic in", "cu in" -> {"in", 3}.
struct Power {
    QString base;
    int exponent = 0;
};
std::optional<Power> spelledPower(const QString& text);
// A symbol raised to a power as symbols write it: "ft" and 2 -> "ft²".
QString poweredSymbol(const QString& symbol, int exponent);

// A symbol with the "s" of a plural that symbols do not take: "BTUs" -> "BTU", "tsps" ->
// "tsp", "lbs" -> "lb". Only where the "s" cannot be a second: "kWs" and "Ws" (watt-seconds)
// are no plurals, nor is a one-letter symbol's "s" ("ms", "Gs").
std::optional<QString> symbolWithoutPlural(const QString& text);

// A unit's name with its parenthesised qualifiers taken out, and the qualifiers:
// "gallons (US) per day" -> {"gallons per day", {"US"}}. No qualifier: empty list.
struct Qualified {
    QString base;
    QStringList qualifiers;
};
Qualified splitQualifiers(const QString& name);

// A typed text with a region word before or after it: "US gallon", "gallons UK",
// "imperial pint", "pint (imperial)", or written onto it: "usgallon", "brpint"; the measure
// word "dry" (US dry measure) or "liquid" (US liquid measure; imperial after "UK"), alone or
// after the region: "dry pint", "US liquid quart", "UK liquid gallon". `qualifiers` are
// the ones the word stands for, as the names of units write them ("UK" stands for "imperial" and
// "UK").
struct RegionSpelling {
    QString rest;
    QStringList qualifiers;
};
std::optional<RegionSpelling> spelledRegion(const QString& text);

} // namespace qx::engine
