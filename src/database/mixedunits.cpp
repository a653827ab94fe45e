#include "database/mixedunits.h"

#include "database/results.h"
#include "engine/unit.h"

#include <QMap>

namespace qx::db {

void insertMixedUnit(Connection& db, const MixedUnitParts& unit) {
    for (qsizetype i = 0; i < unit.parts.size(); ++i)
        db.exec(kInsertMixedunit, {unit.plural, unit.cls, int(i + 1), unit.parts[i]});
}

QHash<QString, MixedUnitParts> readMixedUnits(Connection& db) {
    QHash<QString, MixedUnitParts> out;
    const Results table = db.query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'Mixedunits' "
        "COLLATE NOCASE"));
    if (table.isEmpty())
        return out;
    const Results rows = db.query(QStringLiteral(
        "SELECT [input units], [Class], [Part], [Part units] FROM Mixedunits ORDER BY rowid"));
    QHash<QString, QMap<int, QString>> parts;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString plural = rows.valueAt(r, 0).toString();
        const QString cls = rows.valueAt(r, 1).toString();
        const QString key = qx::engine::unitKey(cls, plural);
        if (!out.contains(key))
            out.insert(key, MixedUnitParts{plural, cls, {}});
        parts[key].insert(rows.valueAt(r, 2).toInt(), rows.valueAt(r, 3).toString());
    }
    for (auto it = out.begin(); it != out.end(); ++it)
        it->parts = parts.value(it.key()).values();
    return out;
}

} // namespace qx::db
