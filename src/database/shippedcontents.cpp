#include "database/shippedcontents.h"

#include "database/connection.h"
#include "database/exactvalues.h"
#include "database/mixedunits.h"
#include "database/statements.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QtEndian>
#include <cstring>
#include <utility>

namespace qx::db {

namespace {

// Each value with its type and length, so that no two different rows read alike
// ("ab", "c" against "a", "bc"; the integer 1 against the real 1.0 and the text "1").
void addValue(QCryptographicHash& hash, const QVariant& value) {
    const auto addSized = [&hash](char type, const QByteArray& bytes) {
        const quint64 size = qToLittleEndian(quint64(bytes.size()));
        hash.addData(QByteArrayView(&type, 1));
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
        hash.addData(bytes);
    };
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        addSized('N', {});
        break;
    case QMetaType::LongLong:
        addSized('I', QByteArray::number(value.toLongLong()));
        break;
    case QMetaType::Double: {
        // The bits of the double: every value apart, whatever text it would print as.
        const double d = value.toDouble();
        quint64 bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        bits = qToLittleEndian(bits);
        addSized('R', QByteArray(reinterpret_cast<const char*>(&bits), sizeof bits));
        break;
    }
    default:
        addSized('T', value.toString().toUtf8());
        break;
    }
}

void addRows(QCryptographicHash& hash, const Results& rows) {
    for (int r = 0; r < rows.rowCount(); ++r) {
        hash.addData("(");
        for (int c = 0; c < rows.columnCount(); ++c)
            addValue(hash, rows.valueAt(r, c));
        hash.addData(")");
    }
}

} // namespace

QByteArray contentsDigest(Connection& db) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData("quantix database contents 1\n");
    const Results schema = db.query(sql::kSchemaDefinitions);
    addRows(hash, schema);
    QStringList tables;
    for (int r = 0; r < schema.rowCount(); ++r)
        if (schema.valueAt(r, 0).toString() == QLatin1String("table"))
            tables << schema.valueAt(r, 1).toString();
    // The rows of the tables the program reads; any other table counts by its definition.
    const std::pair<QString, const QString&> read[] = {
        {QStringLiteral("Allconversions"), sql::kAllconversionsInOrder},
        {QStringLiteral("Primaryconversion"), sql::kPrimaryconversionInOrder},
        {QStringLiteral("Unitaliases"), sql::kUnitaliasesInOrder},
        {QStringLiteral("Conversionkinds"), sql::kConversionkindsInOrder},
        {QStringLiteral("Exactvalues"), kExactvaluesInOrder},
        {QStringLiteral("Mixedunits"), kMixedunitsInOrder},
    };
    for (const auto& [table, statement] : read) {
        if (!tables.contains(table, Qt::CaseInsensitive))
            continue;
        hash.addData("\n");
        addValue(hash, table);
        addRows(hash, db.query(statement));
    }
    return hash.result().toHex();
}

QByteArray contentsDigest(const QString& path, const QString& password) {
    auto db = Connection::open(path, password);
    return contentsDigest(db);
}

} // namespace qx::db
