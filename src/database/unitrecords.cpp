#include "database/unitrecords.h"

#include "database/conversionkinds.h"
#include "database/statements.h"
#include "database/unitaliases.h"
#include "engine/names.h"

namespace qx::db {

using engine::storedName;

UnitReader::UnitReader(const Results& rows)
    : rows_(rows), plural_(rows.columnIndex(QStringLiteral("input units"))),
      singular_(rows.columnIndex(QStringLiteral("input unit"))),
      cls_(rows.columnIndex(QStringLiteral("Class"))),
      primaryUnit_(rows.columnIndex(QStringLiteral("Primary unit"))),
      primary_(rows.columnIndex(QStringLiteral("Primary"))),
      comments_(rows.columnIndex(QStringLiteral("Comments"))),
      user_(rows.columnIndex(QStringLiteral("User"))),
      inConversion_(rows.columnIndex(QStringLiteral("input conversion"))),
      inAddition_(rows.columnIndex(QStringLiteral("input addition"))),
      outConversion_(rows.columnIndex(QStringLiteral("output conversion"))),
      outAddition_(rows.columnIndex(QStringLiteral("output addition"))) {
    if (primaryUnit_ < 0)
        primaryUnit_ = rows.columnIndex(QStringLiteral("USmetric"));
}

engine::Unit UnitReader::at(int row) const {
    engine::Unit u;
    const auto text = [&](int column, QString& into) {
        if (column >= 0)
            into = rows_.valueAt(row, column).toString();
    };
    const auto number = [&](int column, double& into) {
        if (column >= 0)
            into = rows_.valueAt(row, column).toDouble();
    };
    text(plural_, u.plural);
    text(singular_, u.singular);
    text(cls_, u.cls);
    text(primaryUnit_, u.primaryUnit);
    text(comments_, u.comments);
    number(inConversion_, u.inConversion);
    number(inAddition_, u.inAddition);
    number(outConversion_, u.outConversion);
    number(outAddition_, u.outAddition);
    if (primary_ >= 0)
        u.primary = rows_.yesNoAt(row, primary_);
    if (user_ >= 0)
        u.user = rows_.valueAt(row, user_)
                     .toString()
                     .compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    return u;
}

engine::PrimaryConversionRow
primaryConversionAt(const Results& rows, int row,
                    const QHash<QString, engine::PrimaryConversion>& kinds) {
    const auto field = [&](const char* name) {
        return rows.valueAt(row, rows.columnIndex(QString::fromLatin1(name)));
    };
    engine::PrimaryConversionRow p;
    p.cls = field("Class").toString();
    p.input = field("Input").toString();
    p.output = field("Output").toString();
    p.conversion = kinds.value(engine::nameKey(field("conversion name").toString()));
    p.conversion.factor = field("Conversion").toDouble();
    p.conversion.addition = field("Addition").toDouble();
    p.description = field("Description").toString();
    p.user = field("User").toInt() != 0;
    return p;
}

QList<engine::Unit> readUserUnits(Connection& connection) {
    const Results rows = connection.query(sql::kUserUnitRows);
    const UnitReader reader(rows);
    QList<engine::Unit> units;
    for (int i = 0; i < rows.rowCount(); ++i)
        units << reader.at(i);
    attachAliases(connection, units);
    return units;
}

QList<engine::PrimaryConversionRow> readUserPrimaryConversions(Connection& connection) {
    const Results rows = connection.query(sql::kUserPrimaryRows);
    QList<engine::PrimaryConversionRow> out;
    if (rows.isEmpty())
        return out;
    const auto kinds = readConversionKinds(connection);
    for (int i = 0; i < rows.rowCount(); ++i)
        out << primaryConversionAt(rows, i, kinds);
    return out;
}

qlonglong countUnits(Connection& connection) {
    return connection.query(sql::kCountUnits).valueAt(0, 0).toLongLong();
}

void insertUnit(Connection& connection, const engine::Unit& unit) {
    insertUnitAt(connection, unit, countUnits(connection));
}

void insertUnitAt(Connection& connection, const engine::Unit& unit, qlonglong index) {
    const QString plural = storedName(unit.plural), cls = storedName(unit.cls);
    const QString primaryUnit = storedName(unit.primaryUnit);
    connection.exec(sql::kInsertUnit,
                    {index, plural, storedName(unit.singular), unit.inConversion, unit.inAddition,
                     unit.outConversion, unit.outAddition, unit.primary ? 1 : 0, primaryUnit, cls,
                     primaryUnit, unit.comments,
                     unit.user ? QStringLiteral("Yes") : QStringLiteral("no")});
    insertAliases(connection, plural, cls, unit.aliases);
}

void insertPrimaryConversion(Connection& connection, const engine::PrimaryConversionRow& row) {
    const QString name = row.name();
    connection.exec(sql::kInsertPrimaryConversion,
                    {name, storedName(row.input), storedName(row.output), row.conversion.factor,
                     row.conversion.addition, storedName(row.description), storedName(row.cls),
                     row.user ? 1 : 0});
    insertConversionKind(connection, name, row.conversion);
}

void insertRows(Connection& connection, const engine::ClassRows& rows) {
    for (const engine::Unit& u : rows.units)
        insertUnit(connection, u);
    for (const engine::PrimaryConversionRow& p : rows.primaries)
        insertPrimaryConversion(connection, p);
}

} // namespace qx::db
