#pragma once
// The exact values of what the database stores (database/exactvalues.h) as the exact chain
// takes them (convert.h): a unit's four numbers and a primary conversion's, exactly, or
// nothing where one of them is known only as its double.

#include "database/connection.h"
#include "database/exactvalues.h"
#include "engine/conversion.h"
#include "exact/convert.h"

#include <QSet>
#include <QString>
#include <optional>

namespace qx::exact {

std::optional<ExactFactors> exactFactors(const qx::db::ExactRows& rows,
                                         const qx::engine::UnitFactors& stored, bool user);
std::optional<ExactPrimary> exactPrimary(const qx::db::ExactRows& rows,
                                         const qx::engine::PrimaryConversion& stored, bool user);

// The exact conversion of x between two units named by their plural names, everything read
// from the database: nothing when a unit or the primary conversion between them is missing,
// the units are of different classes, or a number on the way is known only as its double.
std::optional<ExactResult> convertStored(qx::db::Connection& connection, const QString& from,
                                         const QString& to, const Real& x);

// The exact rows and the user marks of a database, read once and again only after the
// database changed (Connection::dataState), for converting exactly what the double chain has
// just converted: the input unit's factor and addition, the output unit's, and the primary
// conversion named `key`, each as stored.
class ExactCache {
public:
    std::optional<ExactResult> convert(qx::db::Connection& connection, const Real& x,
                                       const QString& from, double inConversion, double inAddition,
                                       const QString& to, double outConversion, double outAddition,
                                       const QString& key,
                                       const qx::engine::PrimaryConversion& primary);

private:
    void refresh(qx::db::Connection& connection);
    std::optional<qx::db::DataState> state_;
    qx::db::ExactValues values_;
    QSet<QString> userUnits_, userPrimaries_; // folded names of the user's rows
};

} // namespace qx::exact
