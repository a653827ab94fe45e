#include "unitsource/writer.h"

#include "database/connection.h"
#include "database/error.h"
#include "database/schema.h"
#include "database/unitrecords.h"

#include <QFile>
#include <cstdio>

namespace qx::units {

namespace {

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
        for (qsizetype i = 0; i < catalogue.units.size(); ++i)
            db::insertUnitAt(db, catalogue.units[i], i);
        for (const auto& p : catalogue.primaries)
            db::insertPrimaryConversion(db, p);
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
