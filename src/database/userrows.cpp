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

bool NewClassCheck::ok() const {
    return !firstPluralTaken && !secondPluralTaken && !firstSingularTaken && !secondSingularTaken &&
           !classTaken && !samePlurals && !sameSingulars && collision.key.isEmpty();
}

NewClassCheck checkNewClass(Connection& connection, const engine::NewClass& added) {
    const engine::Unit &first = added.first, &second = added.second;
    NewClassCheck check;
    check.firstPluralTaken = pluralTaken(connection, first.plural);
    check.secondPluralTaken = pluralTaken(connection, second.plural);
    check.firstSingularTaken = singularTaken(connection, first.singular);
    check.secondSingularTaken = singularTaken(connection, second.singular);
    check.classTaken = classTaken(connection, added.cls);
    check.samePlurals = compareNoCase(first.plural, second.plural) == 0;
    check.sameSingulars = compareNoCase(first.singular, second.singular) == 0;
    if (!check.classTaken && !check.samePlurals)
        check.collision =
            conversionKeyCollision(connection, added.cls, first.plural, second.plural);
    return check;
}

AddOutcome addClass(Connection& connection, const engine::NewClass& added) {
    Transaction transaction(connection);
    if (!checkNewClass(connection, added).ok())
        return AddOutcome::NamesTaken;
    insertRows(connection, engine::newClassRows(added));
    transaction.commit();
    return AddOutcome::Added;
}

NewUnitCheck checkNewUnit(Connection& connection, const engine::Unit& unit) {
    NewUnitCheck check;
    check.pluralTaken = pluralTaken(connection, unit.plural);
    check.singularTaken = singularTaken(connection, unit.singular);
    check.primaryMissing =
        !unit.primary && !isPrimaryUnitOf(connection, unit.primaryUnit, unit.cls);
    return check;
}

AddOutcome addUnit(Connection& connection, const engine::Unit& unit) {
    Transaction transaction(connection);
    const NewUnitCheck check = checkNewUnit(connection, unit);
    if (check.pluralTaken || check.singularTaken)
        return AddOutcome::NamesTaken;
    if (check.primaryMissing)
        return AddOutcome::PrimaryMissing;
    engine::Unit row = unit;
    row.user = true;
    insertUnit(connection, row);
    transaction.commit();
    return AddOutcome::Added;
}

} // namespace qx::db
