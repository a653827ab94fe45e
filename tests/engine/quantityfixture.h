/*
 * Answers the quantity engine's questions about units from memory, without unit files or a
 * database. The constructor fills a list of units through add() and then a table of factors
 * between primary units; afterwards the methods only read, so one table can serve many lookups.
 * find() turns a name or symbol into a unit, and primaryBetween() takes two such units and bridges
 * their primary units.
 */
#pragma once
// A small unit table for the quantity tests, with the factors the unit files give (as the
// database stores them: the factor as a double and its reverse computed exactly, then rounded),
// looked up by name ignoring case and by symbol as written.

#include "engine/names.h"
#include "engine/quantity.h"

#include <QHash>

namespace qxtest {

class QuantityTable : public qx::engine::QuantityUnits {
public:
    QuantityTable() {
        // plural, singular, class, primary, factor to the primary, reverse, symbols
        add("feet", "foot", "Length", "feet", 1, 1, {"ft"});
        add("inches", "inch", "Length", "feet", 1.0 / 12, 12, {"in"});
        add("yards", "yard", "Length", "feet", 3, 1.0 / 3, {"yd"});
        add("miles", "mile", "Length", "feet", 5280, 1.0 / 5280, {"mi"});
        add("meters", "meter", "Length", "meters", 1, 1, {"m"});
        add("centimeters", "centimeter", "Length", "meters", 0.01, 100, {"cm"});
        add("millimeters", "millimeter", "Length", "meters", 0.001, 1000, {"mm"});
        add("pounds", "pound", "Weight/Mass", "pounds", 1, 1, {"lb"});
        add("ounces", "ounce", "Weight/Mass", "pounds", 1.0 / 16, 16, {"oz"});
        add("stones", "stone", "Weight/Mass", "pounds", 14, 1.0 / 14, {"st"});
        add("kilograms", "kilogram", "Weight/Mass", "kilograms", 1, 1, {"kg"});
        add("seconds", "second", "Time", "seconds", 1, 1, {"s"});
        add("minutes", "minute", "Time", "seconds", 60, 1.0 / 60, {"min"});
        add("hours", "hour", "Time", "seconds", 3600, 1.0 / 3600, {"h"});
        // Days are a primary unit of their own although they share a class with seconds, so going
        // from days to hours needs the 86400 entry below.
        add("days", "day", "Time", "days", 1, 1, {"d"});
        add("degrees", "degree", "Circular", "degrees", 1, 1, {"°", "deg"});
        add("minutes of arc", "minute of arc", "Circular", "degrees", 1.0 / 60, 60, {"′"});
        add("seconds of arc", "second of arc", "Circular", "degrees", 1.0 / 3600, 3600, {"″"});
        // A US gallon is 231 cubic inches and a cubic foot 1728, which gives about 0.1337 cubic
        // feet.
        add("gallons (US)", "gallon (US)", "Volume", "cubic feet", 231.0 / 1728, 1728.0 / 231,
            {"gal"});
        add("quarts (US)", "quart (US)", "Volume", "cubic feet", 231.0 / 1728 / 4, 1728.0 * 4 / 231,
            {"qt"});
        add("cubic feet", "cubic foot", "Volume", "cubic feet", 1, 1, {"ft³"});
        add("stone walls", "stone wall", "Length", "feet", 7, 1.0 / 7, {}); // no symbol
        add("degrees Celsius", "degree Celsius", "Temperature", "degrees Celsius", 1, 1, {"°C"});
        add("degrees Fahrenheit", "degree Fahrenheit", "Temperature", "degrees Celsius", 1, 1,
            {"°F"});
        // These lines change the unit added last, so they must directly follow its add(). For 212
        // °F: (212 - 32) × 5/9 = 100 °C, and back 100 × 1.8 + 32 = 212.
        units_.last().inAddition = -32;
        units_.last().inConversion = 5.0 / 9;
        units_.last().outConversion = 1.8;
        units_.last().outAddition = 32;
        // Each direction needs its own entry. Inches to centimeters chain as 1/12 × 0.3048 × 100 =
        // 2.54.
        primaries_.insert({"feet", "meters"}, 0.3048);
        primaries_.insert({"meters", "feet"}, 1 / 0.3048);
        primaries_.insert({"pounds", "kilograms"}, 0.45359237);
        primaries_.insert({"kilograms", "pounds"}, 1 / 0.45359237);
        primaries_.insert({"days", "seconds"}, 86400);
        primaries_.insert({"seconds", "days"}, 1.0 / 86400);
    }

    // Units are tried in the order they were added, and the first match wins. The second argument
    // is ignored.
    qx::engine::UnitFound find(const QString& text, const QString&) const override {
        for (const auto& u : units_) {
            if (qx::engine::nameKey(u.plural) == qx::engine::nameKey(text) ||
                qx::engine::nameKey(u.singular) == qx::engine::nameKey(text))
                return {u, {}};
            for (const auto& a : u.aliases)
                if (a.text == text)
                    return {u, {}};
        }
        return {};
    }

    std::optional<qx::engine::PrimaryConversion>
    primaryBetween(const qx::engine::Unit& from, const qx::engine::Unit& to) const override {
        // Inches and yards both rest on feet, so they need no entry and get a default conversion.
        if (from.primaryUnit == to.primaryUnit)
            return qx::engine::PrimaryConversion{};
        const auto it = primaries_.constFind({from.primaryUnit, to.primaryUnit});
        // Pairs such as feet and pounds have no entry and therefore no conversion.
        if (it == primaries_.cend())
            return std::nullopt;
        qx::engine::PrimaryConversion p;
        p.factor = *it;
        return p;
    }

    // The text must be in the table, because the result is dereferenced directly.
    qx::engine::Unit unit(const QString& text) const { return *find(text, {}).unit; }

private:
    // Texts are read as UTF-8, which symbols such as ° and ″ need.
    void add(const char* plural, const char* singular, const char* cls, const char* primary,
             double factor, double reverse, std::initializer_list<const char*> symbols) {
        qx::engine::Unit u;
        u.plural = QString::fromUtf8(plural);
        u.singular = QString::fromUtf8(singular);
        u.cls = QString::fromUtf8(cls);
        u.primaryUnit = QString::fromUtf8(primary);
        // A unit is primary when its plural is the primary unit's name: true for feet, false for
        // inches.
        u.primary = u.plural == u.primaryUnit;
        u.inConversion = factor;
        u.outConversion = reverse;
        for (const char* s : symbols)
            u.aliases << qx::engine::UnitAlias{QString::fromUtf8(s), true, false};
        units_ << u;
    }

    QList<qx::engine::Unit> units_;
    QHash<std::pair<QString, QString>, double> primaries_;
};

} // namespace qxtest
