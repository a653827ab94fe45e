#include "engine/aliases.h"

#include "engine/names.h"

namespace qx::engine {

QString symbolKey(const QString& text) {
    QString key = storedName(text.simplified());
    key.replace(QChar(0x00B5), QChar(0x03BC)); // MICRO SIGN -> GREEK SMALL LETTER MU
    return key;
}

QString aliasKey(const QString& text) {
    return nameKey(text.simplified());
}

bool sameAliasText(const UnitAlias& a, const UnitAlias& b) {
    if (a.symbol && b.symbol)
        return symbolKey(a.text) == symbolKey(b.text);
    return aliasKey(a.text) == aliasKey(b.text);
}

int ambiguityValue(const UnitAlias& alias) {
    return alias.defaultReading ? 2 : alias.ambiguous ? 1 : 0;
}

void setAmbiguity(UnitAlias& alias, int stored) {
    alias.ambiguous = stored != 0;
    alias.defaultReading = stored == 2;
}

} // namespace qx::engine
