#include "engine/unit.h"

#include "engine/names.h"

namespace qx::engine {

QStringList Unit::symbols() const {
    QStringList out;
    for (const UnitAlias& a : aliases)
        if (a.symbol)
            out << a.text;
    return out;
}

QString unitKey(const QString& cls, const QString& plural) {
    return nameKey(cls) + QChar(1) + nameKey(plural);
}

QString PrimaryConversionRow::name() const {
    return storedName(cls) + storedName(input) + storedName(output);
}

} // namespace qx::engine
