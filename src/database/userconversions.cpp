#include "database/userconversions.h"

#include "database/conversionkinds.h"
#include "database/statements.h"
#include "database/unitaliases.h"
#include "database/userrows.h"
#include "engine/names.h"
#include "engine/worksheetmath.h"

#include <cmath>
#include <sqlite3.h>

namespace qx::db {

namespace {
int count(Connection& c, const QString& sql) {
    Results r = c.query(sql);
    return r.isEmpty() ? 0 : r.valueAt(0, 0).toInt();
}

// Rows changed by the connection's last statement.
int changes(Connection& c) {
    return sqlite3_changes(c.handle());
}
} // namespace

UserRowCounts countUserRows(Connection& c) {
    return {count(c, sql::kCountUserUnits), count(c, sql::kCountUserPrimaryConversions)};
}

SaveOutcome saveUserUnit(Connection& c, const engine::Unit& changes) {
    const QString& plural = changes.plural;
    const QString single = engine::storedName(changes.singular);
    Transaction t(c);
    SaveOutcome outcome;
    if (singularTaken(c, single, plural)) {
        outcome.status = SaveOutcome::SingularTaken;
        return outcome;
    }
    c.exec(sql::kUpdateUserUnit, {single, changes.inConversion, changes.inAddition,
                                  changes.outConversion, changes.outAddition, changes.primaryUnit,
                                  changes.primaryUnit, changes.comments, plural});
    outcome.status = qx::db::changes(c) > 0 ? SaveOutcome::Saved : SaveOutcome::NotFound;
    t.commit();
    return outcome;
}

bool deleteUserUnit(Connection& c, const QString& plural) {
    Transaction t(c);
    Results unit = c.query(sql::kUserUnitClass, {plural});
    if (unit.isEmpty())
        return false;
    const QVariant cls = unit.valueAt(0, 0);
    c.exec(sql::kDeleteUserUnit, {plural});
    c.exec(sql::kDeleteOrphanedUserPrimaryConversions, {cls});
    deleteOrphanedKinds(c);
    // Its symbols and aliases go with it, so a later unit of that name does not inherit them.
    deleteUnitAliases(c, plural);
    t.commit();
    return true;
}

UserRowCounts deleteAllUserRows(Connection& c) {
    Transaction t(c);
    UserRowCounts gone;
    deleteUserUnitAliases(c);
    c.exec(sql::kDeleteUserUnits);
    gone.units = changes(c);
    c.exec(sql::kDeleteUserPrimaryConversions);
    gone.primaryConversions = changes(c);
    deleteOrphanedKinds(c);
    t.commit();
    return gone;
}

PrimaryStore storeUserPrimaryFactor(Connection& c, qint64 rowid, bool addition, double value) {
    Transaction t(c);
    PrimaryStore store;
    Results row = c.query(sql::kUserPrimaryConversionByRowid, {rowid});
    if (row.isEmpty())
        return store;
    store.conversion = addition ? row.valueAt(0, 3).toDouble() : value;
    store.addition = addition ? value : row.valueAt(0, 4).toDouble();
    if (!engine::usableFactor(store.conversion))
        return store;
    store.reverseConversion = engine::inverseMultiplication(store.conversion);
    store.reverseAddition = engine::inverseAddition(store.reverseConversion, store.addition);
    if (!std::isfinite(store.reverseConversion) || !std::isfinite(store.reverseAddition))
        return store;
    c.exec(sql::kUpdateUserPrimaryFactors, {store.conversion, store.addition, rowid});
    if (changes(c) == 0)
        return store;
    c.exec(sql::kUpdateUserReverseFactors,
           {store.reverseConversion, store.reverseAddition, row.valueAt(0, 0), row.valueAt(0, 2),
            row.valueAt(0, 1)});
    t.commit();
    store.stored = true;
    return store;
}

} // namespace qx::db
