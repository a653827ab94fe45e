#include "unitsource/writer.h"

#include "database/connection.h"
#include "database/conversionkinds.h"
#include "database/error.h"
#include "database/schema.h"

#include <QFile>
#include <cstdio>

namespace qx::units {

namespace {

const QString kInsertUnit = QStringLiteral(
    "INSERT INTO Allconversions ([Index], [input units], [input unit], [input conversion], "
    "[input addition], [output conversion], [output addition], [Primary], [Primary unit], "
    "[Class], [USmetric], [Comments], [User]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

const QString kInsertPrimary = QStringLiteral(
    "INSERT INTO Primaryconversion ([conversion name], [Input], [Output], [Conversion], "
    "[Addition], [Description], [Class], [User]) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");

void removeFiles(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

} // namespace

void writeDatabase(const Catalogue& catalogue, const QString& path, const QString& password) {
    const QString part = path + QStringLiteral(".part");
    removeFiles(part);
    try {
        auto db = db::Connection::create(part, password);
        db::Transaction transaction(db);
        db.exec(db::kCreateAllconversions);
        db.exec(db::kCreatePrimaryconversion);
        db.exec(db::kCreateUnitaliases);
        db.exec(db::kCreateConversionkinds);
        for (const UnitRow& u : catalogue.units) {
            db.exec(kInsertUnit,
                    {u.index, u.inputUnits, u.inputUnit, u.inputConversion, u.inputAddition,
                     u.outputConversion, u.outputAddition, u.primary ? 1 : 0, u.primaryUnit,
                     u.className, u.primaryUnit, u.comments, QStringLiteral("no")});
            for (const auto& a : u.aliases)
                db.exec(db::kInsertUnitalias, {u.inputUnits, u.className, a.text, a.symbol ? 1 : 0,
                                               qx::engine::ambiguityValue(a)});
        }
        for (const PrimaryRow& p : catalogue.primaries) {
            db.exec(kInsertPrimary, {p.conversionName, p.input, p.output, p.conversion, p.addition,
                                     p.description, p.className, 0});
            db::insertConversionKind(db, p.conversionName,
                                     {p.conversion, p.addition, p.kind, p.scale, p.reverseScale});
        }
        transaction.commit();
    } catch (...) {
        removeFiles(part);
        throw;
    }
    // rename(2) replaces the old file in one step.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) !=
        0) {
        removeFiles(part);
        throw db::DbError(0, QStringLiteral("cannot write %1").arg(path));
    }
}

Catalogue generateDatabase(const QString& unitsFolder, const QString& path,
                           const QString& password) {
    Catalogue catalogue = readUnitSources(unitsFolder);
    writeDatabase(catalogue, path, password);
    return catalogue;
}

} // namespace qx::units
