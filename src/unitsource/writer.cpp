#include "unitsource/writer.h"

#include "database/connection.h"
#include "database/error.h"
#include "database/exactvalues.h"
#include "database/lookupindexes.h"
#include "database/mixedunits.h"
#include "database/schema.h"
#include "database/unitrecords.h"

#include <QFile>
#include <cstdio>

namespace qx::units {

namespace {

// The row of Exactvalues of a number whose double is not its exact value.
void insertExact(db::Connection& db, const QString& name, const QString& field, const Exact& exact,
                 double stored) {
    const auto held = Exact::fromDouble(stored);
    if (held && exact.isRational() && held->rational() == exact.rational())
        return;
    db.exec(db::kInsertExactvalue, {name, field, exact.toString(), stored});
}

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
        db.exec(db::kCreateExactvalues);
        db.exec(db::kCreateMixedunits);
        namespace f = db::field;
        for (qsizetype i = 0; i < catalogue.units.size(); ++i) {
            const CatalogueUnit& u = catalogue.units[i];
            db::insertUnitAt(db, u, i);
            insertExact(db, u.plural, f::kInputConversion, u.inputConversionExact, u.inConversion);
            insertExact(db, u.plural, f::kInputAddition, u.inputAdditionExact, u.inAddition);
            insertExact(db, u.plural, f::kOutputConversion, u.outputConversionExact,
                        u.outConversion);
            insertExact(db, u.plural, f::kOutputAddition, u.outputAdditionExact, u.outAddition);
        }
        for (qsizetype i = 0; i < catalogue.primaries.size(); ++i) {
            const auto& p = catalogue.primaries[i];
            db::insertPrimaryConversion(db, p);
            const PrimaryExact& e = catalogue.primaryExacts[i];
            const QString name = p.name();
            insertExact(db, name, f::kConversion, e.conversion, p.conversion.factor);
            insertExact(db, name, f::kAddition, e.addition, p.conversion.addition);
            insertExact(db, name, f::kScale, e.scale, p.conversion.scale);
            insertExact(db, name, f::kReverseScale, e.reverseScale, p.conversion.reverseScale);
        }
        for (const MixedUnitRow& m : catalogue.mixed)
            db::insertMixedUnit(db, {m.plural, m.cls, m.parts});
        // Made after the rows, in one pass each.
        db::createLookupIndexes(db);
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
