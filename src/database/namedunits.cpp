#include "database/namedunits.h"

#include "database/conversionkinds.h"
#include "database/statements.h"
#include "database/unitrecords.h"
#include "engine/names.h"

#include <QSet>
#include <map>

namespace qx::db {

NamedUnits readUnitsNamed(Connection& connection, const QStringList& texts) {
    const bool aliasTable = hasAliasTable(connection);
    std::map<qint64, engine::Unit> byRow; // rowid -> unit: the order stored, each row once
    for (const QString& text : texts) {
        const auto rows =
            aliasTable
                ? connection.query(sql::kUnitRecordsNamed, {text.trimmed(), text.simplified()})
                : connection.query(sql::kUnitRecordsOfNameInOrder, {text.trimmed()});
        const UnitReader reader(rows);
        for (int i = 0; i < rows.rowCount(); ++i)
            byRow.try_emplace(rows.rowidAt(i), reader.at(i));
    }
    NamedUnits named;
    named.units.reserve(byRow.size());
    QSet<QString> plurals;
    for (auto& [row, unit] : byRow) {
        if (aliasTable && !plurals.contains(engine::nameKey(unit.plural))) {
            plurals.insert(engine::nameKey(unit.plural));
            named.aliases += readAliasesOf(connection, unit.plural);
        }
        named.units.push_back(std::move(unit));
    }
    return named;
}

QHash<QString, engine::PrimaryConversion> readPrimaryFactors(Connection& connection,
                                                             const QStringList& keys) {
    QHash<QString, engine::PrimaryConversion> found;
    const auto kinds = readConversionKindsOf(connection, keys);
    for (const QString& key : keys) {
        const auto rows = connection.query(sql::kPrimaryFactorsOfKey, {key});
        for (int i = rows.rowCount() - 1; i >= 0; --i) {
            if (rows.valueAt(i, 1).isNull())
                continue;
            engine::PrimaryConversion p = kinds.value(engine::nameKey(key));
            p.factor = rows.valueAt(i, 1).toDouble();
            p.addition = rows.valueAt(i, 2).toDouble();
            found.insert(engine::nameKey(key), p);
            break;
        }
    }
    return found;
}

} // namespace qx::db
