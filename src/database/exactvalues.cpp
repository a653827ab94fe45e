#include "database/exactvalues.h"

#include "engine/names.h"

#include <cstring>

namespace qx::db {

namespace {

const QString kTableExists = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                            "AND name = 'Exactvalues' COLLATE NOCASE");
const QString kCreateIfMissing =
    QString(kCreateExactvalues)
        .replace(QStringLiteral("CREATE TABLE "), QStringLiteral("CREATE TABLE IF NOT EXISTS "));
const QString kAll = QStringLiteral("SELECT [Name], [Field], [Exact], [Double] FROM Exactvalues");
const QString kByName =
    QStringLiteral("SELECT [Name], [Field], [Exact], [Double] FROM Exactvalues WHERE [Name] = ? "
                   "ORDER BY rowid");
const QString kDelete = QStringLiteral("DELETE FROM Exactvalues WHERE [Name] = ? AND [Field] = ?");

bool hasTable(Connection& connection) {
    return !connection.query(kTableExists).isEmpty();
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

ExactText ExactRows::of(const QString& field, double stored, bool user) const {
    if (!tablePresent_)
        return ExactText();
    const auto row = rows_.constFind(qx::engine::nameKey(field));
    if (row == rows_.cend())
        return user ? ExactText() : ExactText(QString());
    if (!sameBits(row->stored, stored) || row->exact.isEmpty())
        return ExactText(); // stale: the number was changed after its exact value was written
    return row->exact;
}

ExactValues ExactValues::read(Connection& connection) {
    ExactValues values;
    if (!hasTable(connection))
        return values;
    values.tablePresent_ = true;
    const Results rows = connection.query(kAll);
    for (int i = 0; i < rows.rowCount(); ++i)
        values.byName_[qx::engine::nameKey(rows.valueAt(i, 0).toString())].rows_.insert(
            qx::engine::nameKey(rows.valueAt(i, 1).toString()),
            {rows.valueAt(i, 2).toString(), rows.valueAt(i, 3).toDouble()});
    return values;
}

ExactRows ExactValues::rowsOf(const QString& name) const {
    ExactRows rows = byName_.value(qx::engine::nameKey(name));
    rows.tablePresent_ = tablePresent_;
    return rows;
}

ExactRows readExactRows(Connection& connection, const QString& name) {
    ExactRows found;
    if (!hasTable(connection))
        return found;
    found.tablePresent_ = true;
    const Results rows = connection.query(kByName, {name});
    for (int i = 0; i < rows.rowCount(); ++i)
        found.rows_.insert(qx::engine::nameKey(rows.valueAt(i, 1).toString()),
                           {rows.valueAt(i, 2).toString(), rows.valueAt(i, 3).toDouble()});
    return found;
}

void createExactValuesIfMissing(Connection& connection) {
    connection.exec(kCreateIfMissing);
}

void insertExactValue(Connection& connection, const QString& name, const QString& field,
                      const QString& exact, double stored) {
    connection.exec(kInsertExactvalue, {name, field, exact, stored});
}

} // namespace qx::db
