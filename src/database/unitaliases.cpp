#include "database/unitaliases.h"

#include "database/schema.h"
#include "database/statements.h"
#include "database/unitrecords.h"
#include "engine/names.h"
#include "engine/unit.h"

#include <QHash>

namespace qx::db {

bool hasAliasTable(Connection& connection) {
    return !connection.query(sql::kAliasTableExists).isEmpty();
}

namespace {

// The rows of a statement that selects unit, class, alias, symbol and ambiguity; a row
// without a text is none.
QList<AliasRow> aliasRows(const Results& rows) {
    QList<AliasRow> out;
    out.reserve(rows.rowCount());
    for (int i = 0; i < rows.rowCount(); ++i) {
        const QString text = rows.valueAt(i, 2).toString();
        if (text.trimmed().isEmpty())
            continue;
        AliasRow row{rows.valueAt(i, 0).toString(), rows.valueAt(i, 1).toString(), {}};
        row.alias.text = text;
        row.alias.symbol = rows.valueAt(i, 3).toInt() != 0;
        qx::engine::setAmbiguity(row.alias, rows.valueAt(i, 4).toInt());
        out.append(row);
    }
    return out;
}

} // namespace

QList<AliasRow> readAliases(Connection& connection) {
    if (!hasAliasTable(connection))
        return {};
    return aliasRows(connection.query(sql::kAllAliases));
}

QList<AliasRow> readAliasesOf(Connection& connection, const QString& plural) {
    return aliasRows(connection.query(sql::kAliasesOfUnit, {plural}));
}

void insertAliases(Connection& connection, const QString& unit, const QString& cls,
                   const QList<qx::engine::UnitAlias>& aliases) {
    if (aliases.isEmpty())
        return;
    connection.exec(kCreateUnitaliasesIfMissing);
    for (const auto& a : aliases)
        connection.exec(sql::kInsertUnitalias,
                        {unit, cls, a.text, a.symbol ? 1 : 0, qx::engine::ambiguityValue(a)});
}

void deleteUnitAliases(Connection& connection, const QString& plural) {
    if (hasAliasTable(connection))
        connection.exec(sql::kDeleteUnitAliases, {plural});
}

void deleteUserUnitAliases(Connection& connection) {
    if (hasAliasTable(connection))
        connection.exec(sql::kDeleteUserUnitAliases);
}

void attachAliases(Connection& connection, QList<qx::engine::Unit>& units) {
    if (units.isEmpty())
        return;
    QHash<QString, qsizetype> at;
    for (qsizetype i = 0; i < units.size(); ++i)
        at.insert(qx::engine::unitKey(units[i]), i);
    for (const AliasRow& row : readAliases(connection)) {
        const auto it = at.constFind(qx::engine::unitKey(row.cls, row.unit));
        if (it != at.cend())
            units[*it].aliases.append(row.alias);
    }
}

QList<qx::engine::SearchUnit> readSearchUnits(Connection& connection) {
    // In the lists' order; the connection keeps each name's collation key.
    const auto rows = connection.query(sql::kSearchUnits);
    const UnitReader reader(rows);
    QList<qx::engine::SearchUnit> units;
    units.reserve(rows.rowCount());
    for (int i = 0; i < rows.rowCount(); ++i)
        units.append(reader.at(i));
    attachAliases(connection, units);
    return units;
}

} // namespace qx::db
