#include "database/userrows.h"

#include "database/nocase.h"
#include "database/statements.h"
#include "database/unitrecords.h"
#include "engine/names.h"

namespace qx::db {

// Names are stored composed (NFC), so that every spelling of a name finds the same row.
using qx::engine::storedName;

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
    const QString c = storedName(cls), i = storedName(input), o = storedName(output);
    KeyCollision collision;
    if (compareNoCase(c + i + o, c + o + i) == 0) {
        collision.key = c + i + o;
        collision.bothDirections = true;
        return collision;
    }
    for (const QString& key : {c + i + o, c + o + i, c + i + i, c + o + o}) {
        if (anyRow(connection, sql::kConversionKeyTaken, {key})) {
            collision.key = key;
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
