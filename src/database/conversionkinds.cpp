#include "database/conversionkinds.h"

#include "database/error.h"
#include "database/schema.h"
#include "database/statements.h"
#include "engine/names.h"

namespace qx::db {

namespace {

bool hasKindTable(Connection& connection) {
    return !connection.query(sql::kKindTableExists).isEmpty();
}

void setKind(qx::engine::PrimaryConversion& primary, const QVariant& kind, const QVariant& scale,
             const QVariant& reverseScale, const QString& key) {
    const auto named = qx::engine::conversionKindNamed(kind.toString());
    if (!named)
        throw DbError(3343, QStringLiteral("the conversion %1 is of an unknown kind \"%2\"")
                                .arg(key, kind.toString()));
    primary.kind = *named;
    primary.scale = scale.isNull() ? 1 : scale.toDouble();
    primary.reverseScale = reverseScale.isNull() ? 1 : reverseScale.toDouble();
}

} // namespace

void readConversionKind(Connection& connection, const QString& key,
                        qx::engine::PrimaryConversion& primary) {
    primary.kind = qx::engine::ConversionKind::Linear;
    primary.scale = 1;
    primary.reverseScale = 1;
    if (!hasKindTable(connection))
        return;
    const auto rows = connection.query(sql::kKindByKey, {key});
    if (rows.rowCount() > 0)
        setKind(primary, rows.valueAt(0, 0), rows.valueAt(0, 1), rows.valueAt(0, 2), key);
}

QHash<QString, qx::engine::PrimaryConversion> readConversionKindsOf(Connection& connection,
                                                                    const QStringList& keys) {
    QHash<QString, qx::engine::PrimaryConversion> kinds;
    if (!hasKindTable(connection))
        return kinds;
    for (const QString& key : keys) {
        const auto rows = connection.query(sql::kKindByKey, {key});
        if (rows.rowCount() == 0)
            continue;
        qx::engine::PrimaryConversion p;
        setKind(p, rows.valueAt(0, 0), rows.valueAt(0, 1), rows.valueAt(0, 2), key);
        kinds.insert(qx::engine::nameKey(key), p);
    }
    return kinds;
}

QHash<QString, qx::engine::PrimaryConversion> readConversionKinds(Connection& connection) {
    QHash<QString, qx::engine::PrimaryConversion> kinds;
    if (!hasKindTable(connection))
        return kinds;
    const auto rows = connection.query(sql::kAllKinds);
    for (int i = 0; i < rows.rowCount(); ++i) {
        const QString key = rows.valueAt(i, 0).toString();
        qx::engine::PrimaryConversion p;
        setKind(p, rows.valueAt(i, 1), rows.valueAt(i, 2), rows.valueAt(i, 3), key);
        kinds.insert(qx::engine::nameKey(key), p);
    }
    return kinds;
}

void insertConversionKind(Connection& connection, const QString& key,
                          const qx::engine::PrimaryConversion& primary) {
    if (primary.kind == qx::engine::ConversionKind::Linear)
        return;
    connection.exec(kCreateConversionkindsIfMissing);
    connection.exec(sql::kInsertConversionkind, {key, qx::engine::conversionKindName(primary.kind),
                                                 primary.scale, primary.reverseScale});
}

void deleteOrphanedKinds(Connection& connection) {
    if (hasKindTable(connection))
        connection.exec(sql::kDeleteOrphanedKinds);
}

} // namespace qx::db
