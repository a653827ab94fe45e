#include "database/lookupindexes.h"

#include "database/schema.h"
#include "database/statements.h"

#include <QSet>
#include <vector>

namespace qx::db {

namespace {

// The names of the tables and indexes the file holds, folded to lower case.
QSet<QString> namesIn(Connection& connection, const QString& type) {
    QSet<QString> names;
    const auto rows = connection.query(sql::kSchemaObjectsOfType, {type});
    for (int i = 0; i < rows.rowCount(); ++i)
        names.insert(rows.valueAt(i, 0).toString().toLower());
    return names;
}

// The look-up indexes on tables the file holds that the file lacks.
std::vector<const IndexDefinition*> missingIndexes(Connection& connection) {
    const QSet<QString> tables = namesIn(connection, QStringLiteral("table"));
    const QSet<QString> indexes = namesIn(connection, QStringLiteral("index"));
    std::vector<const IndexDefinition*> missing;
    for (const IndexDefinition& index : kLookupIndexes)
        if (tables.contains(QString::fromLatin1(index.table).toLower()) &&
            !indexes.contains(QString::fromLatin1(index.name).toLower()))
            missing.push_back(&index);
    return missing;
}

} // namespace

void createLookupIndexes(Connection& connection) {
    for (const IndexDefinition* index : missingIndexes(connection))
        connection.exec(QString::fromLatin1(index->create));
}

bool hasLookupIndexes(Connection& connection) {
    return missingIndexes(connection).empty();
}

} // namespace qx::db
