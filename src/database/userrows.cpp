#include "database/userrows.h"

#include "database/nocase.h"
#include "database/statements.h"
#include "database/unitrecords.h"

namespace qx::db {

namespace {

bool anyRow(Connection& connection, const QString& sql, const QVariantList& params) {
    return !connection.query(sql, params).isEmpty();
}

} // namespace

bool pluralTaken(Connection& connection, const QString& plural) {
    return anyRow(connection, sql::kPluralTaken, {plural});
}

bool singularTaken(Connection& connection, const QString& singular, const QString& exceptPlural) {
    return anyRow(connection, sql::kSingularTaken, {singular, exceptPlural});
}

bool classTaken(Connection& connection, const QString& cls) {
    return anyRow(connection, sql::kClassTaken, {cls});
}

bool isPrimaryUnitOf(Connection& connection, const QString& primaryUnit, const QString& cls) {
    return anyRow(connection, sql::kPrimaryUnitOfClass, {primaryUnit, cls});
}

KeyCollision conversionKeyCollision(Connection& connection, const QString& cls,
                                    const QString& input, const QString& output) {
    engine::NewClass added;
    added.cls = cls;
    added.first.plural = input;
    added.second.plural = output;
    const auto rows = engine::newClassRows(added).primaries; // in -> out, out -> in, ...
    KeyCollision collision;
    if (compareNoCase(rows[0].name(), rows[1].name()) == 0) {
        collision.key = rows[0].name();
        collision.bothDirections = true;
        return collision;
    }
    for (const auto& row : rows) {
        if (anyRow(connection, sql::kConversionKeyTaken, {row.name()})) {
            collision.key = row.name();
            return collision;
        }
    }
    return collision;
}

bool holdsComma(const QString& name) {
    return name.contains(u',');
}

AddOutcome addClass(Connection& connection, const engine::NewClass& added) {
    Transaction transaction(connection);
    const QString &in = added.first.plural, &out = added.second.plural;
    if (pluralTaken(connection, in) || pluralTaken(connection, out) ||
        singularTaken(connection, added.first.singular) ||
        singularTaken(connection, added.second.singular) || classTaken(connection, added.cls) ||
        compareNoCase(in, out) == 0 ||
        compareNoCase(added.first.singular, added.second.singular) == 0 ||
        !conversionKeyCollision(connection, added.cls, in, out).key.isEmpty())
        return AddOutcome::NamesTaken;
    insertRows(connection, engine::newClassRows(added));
    transaction.commit();
    return AddOutcome::Added;
}

AddOutcome addUnit(Connection& connection, const engine::Unit& unit) {
    Transaction transaction(connection);
    if (pluralTaken(connection, unit.plural) || singularTaken(connection, unit.singular))
        return AddOutcome::NamesTaken;
    if (!unit.primary && !isPrimaryUnitOf(connection, unit.primaryUnit, unit.cls))
        return AddOutcome::PrimaryMissing;
    engine::Unit row = unit;
    row.user = true;
    insertUnit(connection, row);
    transaction.commit();
    return AddOutcome::Added;
}

} // namespace qx::db
