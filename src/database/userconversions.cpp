#include "database/userconversions.h"

#include "database/statements.h"
#include "database/unitaliases.h"
#include "database/userrows.h"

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

SaveOutcome saveUserUnit(Connection& c, const QString& plural, const UnitChanges& changes) {
    const QString single = changes.single.normalized(QString::NormalizationForm_C);
    Transaction t(c);
    SaveOutcome outcome;
    if (singularTaken(c, single, plural)) {
        outcome.status = SaveOutcome::SingularTaken;
        return outcome;
    }
    c.exec(sql::kUpdateUserUnit, {single, changes.inConversion, changes.inAddition,
                                  changes.outConversion, changes.outAddition, changes.primaryUnit,
                                  changes.primaryUnit, changes.definition, plural});
    outcome.status = qx::db::changes(c) > 0 ? SaveOutcome::Saved : SaveOutcome::NotFound;
    t.commit();
    return outcome;
}

bool deleteUserUnit(Connection& c, const QString& plural) {
    Transaction t(c);
    c.exec(sql::kDeleteUserUnit, {plural});
    const bool deleted = changes(c) > 0;
    // Its symbols and aliases go with it, so a later unit of that name does not inherit them.
    if (deleted)
        deleteUnitAliases(c, plural);
    t.commit();
    return deleted;
}

UserRowCounts deleteAllUserRows(Connection& c) {
    Transaction t(c);
    UserRowCounts gone;
    deleteUserUnitAliases(c);
    c.exec(sql::kDeleteUserUnits);
    gone.units = changes(c);
    c.exec(sql::kDeleteUserPrimaryConversions);
    gone.primaryConversions = changes(c);
    t.commit();
    return gone;
}

bool storeUserPrimaryFactor(Connection& c, qint64 rowid, bool addition, double value) {
    c.exec(addition ? sql::kUpdateUserPrimaryAddition : sql::kUpdateUserPrimaryConversion,
           {value, rowid});
    return changes(c) > 0;
}

} // namespace qx::db
