#include "database/takennames.h"

#include "database/statements.h"
#include "engine/names.h"
#include "engine/unit.h"

namespace qx::db {

TakenNames::TakenNames(Connection& connection) {
    const Results names = connection.query(sql::kUnitNamesAndClasses);
    for (int i = 0; i < names.rowCount(); ++i) {
        take(Plural, names.valueAt(i, 0).toString());
        take(Singular, names.valueAt(i, 1).toString());
        take(Class, names.valueAt(i, 2).toString());
    }
    const Results primaries = connection.query(sql::kPrimaryUnitsOfEveryClass);
    for (int i = 0; i < primaries.rowCount(); ++i) {
        take(Class, primaries.valueAt(i, 1).toString());
        takePrimary(primaries.valueAt(i, 1).toString(), primaries.valueAt(i, 0).toString());
    }
}

bool TakenNames::taken(Kind kind, const QString& name) const {
    return names_[kind].contains(engine::nameKey(name));
}

void TakenNames::take(Kind kind, const QString& name) {
    names_[kind].insert(engine::nameKey(name));
}

QString TakenNames::mine(Kind kind, const QString& name) {
    QString candidate = name + QStringLiteral(" (mine)");
    for (int n = 2; taken(kind, candidate); ++n)
        candidate = name + QStringLiteral(" (mine %1)").arg(n);
    take(kind, candidate);
    return candidate;
}

QString TakenNames::primaryUnit(const QString& cls, const QString& unit) const {
    return primaryUnits_.value(engine::unitKey(cls, unit));
}

void TakenNames::takePrimary(const QString& cls, const QString& unit) {
    primaryUnits_.insert(engine::unitKey(cls, unit), unit);
}

} // namespace qx::db
