#include "database/userrows.h"

#include "database/conversionkinds.h"
#include "database/nocase.h"
#include "database/statements.h"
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

qlonglong countUnits(Connection& connection) {
    return connection.query(sql::kCountUnits).valueAt(0, 0).toLongLong();
}

void insertUnit(Connection& connection, const UnitRow& unit) {
    insertUnitAt(connection, unit, countUnits(connection));
}

void insertUnitAt(Connection& connection, const UnitRow& unit, qlonglong index) {
    const QString primaryUnit = storedName(unit.primaryUnit);
    connection.exec(sql::kInsertUnit,
                    {index, storedName(unit.plural), storedName(unit.singular),
                     unit.inputConversion, unit.inputAddition, unit.outputConversion,
                     unit.outputAddition, unit.primary ? 1 : 0, primaryUnit, storedName(unit.cls),
                     primaryUnit, unit.comments, QStringLiteral("Yes")});
}

void insertPrimaryConversion(Connection& connection, const QString& cls, const QString& input,
                             const QString& output, double conversion, double addition,
                             const QString& description) {
    insertPrimaryConversion(connection, cls, input, output, {conversion, addition}, description);
}

void insertPrimaryConversion(Connection& connection, const QString& cls, const QString& input,
                             const QString& output, const qx::engine::PrimaryConversion& primary,
                             const QString& description) {
    const QString c = storedName(cls), i = storedName(input), o = storedName(output);
    connection.exec(
        sql::kInsertPrimaryConversion,
        {c + i + o, i, o, primary.factor, primary.addition, storedName(description), c, 1});
    insertConversionKind(connection, c + i + o, primary);
}

AddOutcome addClass(Connection& connection, const NewClass& a) {
    Transaction transaction(connection);
    if (pluralTaken(connection, a.inputUnits) || pluralTaken(connection, a.outputUnits) ||
        singularTaken(connection, a.inputUnit) || singularTaken(connection, a.outputUnit) ||
        classTaken(connection, a.cls) || compareNoCase(a.inputUnits, a.outputUnits) == 0 ||
        compareNoCase(a.inputUnit, a.outputUnit) == 0 ||
        !conversionKeyCollision(connection, a.cls, a.inputUnits, a.outputUnits).key.isEmpty())
        return AddOutcome::NamesTaken;
    UnitRow in;
    in.plural = a.inputUnits;
    in.singular = a.inputUnit;
    in.primary = true;
    in.primaryUnit = a.inputUnits;
    in.cls = a.cls;
    in.comments = a.inputComments;
    UnitRow out = in;
    out.plural = a.outputUnits;
    out.singular = a.outputUnit;
    out.primaryUnit = a.outputUnits;
    out.comments = a.outputComments;
    insertUnit(connection, in);
    insertUnit(connection, out);
    const QString description = QStringLiteral("Base ") + a.cls +
                                QStringLiteral(" conversion is ") + a.inputUnits +
                                QStringLiteral(" <--> ") + a.outputUnits;
    const QString& i = a.inputUnits;
    const QString& o = a.outputUnits;
    insertPrimaryConversion(connection, a.cls, i, o, a.conversion, a.addition, description);
    insertPrimaryConversion(connection, a.cls, o, i, a.inverseConversion, a.inverseAddition,
                            description);
    insertPrimaryConversion(connection, a.cls, i, i, 1, 0, description);
    insertPrimaryConversion(connection, a.cls, o, o, 1, 0, description);
    transaction.commit();
    return AddOutcome::Added;
}

AddOutcome addUnit(Connection& connection, const UnitRow& unit) {
    Transaction transaction(connection);
    if (pluralTaken(connection, unit.plural) || singularTaken(connection, unit.singular))
        return AddOutcome::NamesTaken;
    if (!unit.primary && !isPrimaryUnitOf(connection, unit.primaryUnit, unit.cls))
        return AddOutcome::PrimaryMissing;
    insertUnit(connection, unit);
    transaction.commit();
    return AddOutcome::Added;
}

} // namespace qx::db
