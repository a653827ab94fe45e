#include "cli/usualunits.h"

#include "engine/names.h"

#include <QHash>

namespace qx::cli {

QStringList usualUnits(const QString& cls) {
    using L = QStringList;
    static const QHash<QString, QStringList> table = [] {
        const QList<std::pair<QString, QStringList>> rows{
            {QStringLiteral("Length"),
             L{QStringLiteral("meters"), QStringLiteral("feet"), QStringLiteral("inches"),
               QStringLiteral("centimeters"), QStringLiteral("kilometers"), QStringLiteral("miles"),
               QStringLiteral("millimeters"), QStringLiteral("yards")}},
            {QStringLiteral("Area"),
             L{QStringLiteral("sq meters"), QStringLiteral("sq feet"), QStringLiteral("acres"),
               QStringLiteral("hectares"), QStringLiteral("sq kilometers"),
               QStringLiteral("sq miles")}},
            {QStringLiteral("Volume"),
             L{QStringLiteral("liters"), QStringLiteral("milliliters"),
               QStringLiteral("gallons (US)"), QStringLiteral("cubic meters"),
               QStringLiteral("cups (US)"), QStringLiteral("fluid ounces (US)")}},
            {QStringLiteral("Weight/Mass"),
             L{QStringLiteral("kilograms"), QStringLiteral("pounds"), QStringLiteral("grams"),
               QStringLiteral("ounces"), QStringLiteral("stones"), QStringLiteral("tonnes")}},
            {QStringLiteral("Temperature"),
             L{QStringLiteral("degrees Celsius"), QStringLiteral("degrees Fahrenheit"),
               QStringLiteral("kelvin")}},
            {QStringLiteral("Temperature Difference"),
             L{QStringLiteral("kelvins (difference)"),
               QStringLiteral("degrees Celsius (difference)"),
               QStringLiteral("degrees Fahrenheit (difference)")}},
            {QStringLiteral("Velocity"),
             L{QStringLiteral("kilometers per hour"), QStringLiteral("miles per hour"),
               QStringLiteral("meters per second"), QStringLiteral("knots (international)"),
               QStringLiteral("feet per second")}},
            {QStringLiteral("Time"),
             L{QStringLiteral("seconds"), QStringLiteral("minutes"), QStringLiteral("hours"),
               QStringLiteral("days"), QStringLiteral("weeks")}},
            {QStringLiteral("Pressure/Stress"),
             L{QStringLiteral("kilopascals"), QStringLiteral("pounds-force per sq inch"),
               QStringLiteral("bars"), QStringLiteral("atmospheres (standard)"),
               QStringLiteral("millimeters of mercury"), QStringLiteral("hectopascals")}},
            {QStringLiteral("Energy"),
             L{QStringLiteral("joules"), QStringLiteral("kilojoules"),
               QStringLiteral("kilowatt-hours"), QStringLiteral("Calories (food)"),
               QStringLiteral("British thermal units (IT)")}},
            {QStringLiteral("Power"),
             L{QStringLiteral("watts"), QStringLiteral("kilowatts"),
               QStringLiteral("horsepower (mechanical)"), QStringLiteral("horsepower (metric)"),
               QStringLiteral("BTU (IT) per hour")}},
            {QStringLiteral("Force"),
             L{QStringLiteral("newtons"), QStringLiteral("kilonewtons"),
               QStringLiteral("pounds-force"), QStringLiteral("kilograms-force")}},
            {QStringLiteral("Torque"),
             L{QStringLiteral("newton meters"), QStringLiteral("pound-force feet"),
               QStringLiteral("pound-force inches"),
               QStringLiteral("kilogram-force meters (torque)")}},
            {QStringLiteral("Data Size"),
             L{QStringLiteral("bytes"), QStringLiteral("kilobytes"), QStringLiteral("megabytes"),
               QStringLiteral("gigabytes"), QStringLiteral("mebibytes"),
               QStringLiteral("gibibytes")}},
            {QStringLiteral("Data Rate"),
             L{QStringLiteral("megabits per second"), QStringLiteral("megabytes per second"),
               QStringLiteral("kilobits per second"), QStringLiteral("gigabits per second")}},
            {QStringLiteral("Frequency/Rotation"),
             L{QStringLiteral("hertz"), QStringLiteral("revolutions per minute"),
               QStringLiteral("kilohertz"), QStringLiteral("radians per second")}},
            {QStringLiteral("Circular"),
             L{QStringLiteral("circ. degrees"), QStringLiteral("radians"),
               QStringLiteral("% (slope)"), QStringLiteral("gons (grads)"),
               QStringLiteral("revolutions")}},
            {QStringLiteral("Density"),
             L{QStringLiteral("kilograms per cubic meter"),
               QStringLiteral("grams per cubic centimeter"),
               QStringLiteral("pounds per cubic foot"), QStringLiteral("kilograms per liter")}},
            {QStringLiteral("Fuel Economy/Consumption"),
             L{QStringLiteral("liters per 100 kilometers"), QStringLiteral("miles per gallon (US)"),
               QStringLiteral("miles per gallon (imperial)"),
               QStringLiteral("kilometers per liter")}},
            {QStringLiteral("Acceleration"),
             L{QStringLiteral("meters per second squared"), QStringLiteral("standard gravities"),
               QStringLiteral("feet per second squared")}},
        };
        QHash<QString, QStringList> byClass;
        for (const auto& [name, units] : rows)
            byClass.insert(qx::engine::nameKey(name), units);
        return byClass;
    }();
    return table.value(qx::engine::nameKey(cls));
}

} // namespace qx::cli
