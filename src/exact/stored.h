#pragma once
// The exact values of what the database stores (database/exactvalues.h) as the exact chain
// takes them (convert.h): a unit's four numbers and a primary conversion's, exactly, or
// nothing where one of them is known only as its double.

#include "database/connection.h"
#include "database/exactvalues.h"
#include "engine/conversion.h"
#include "exact/convert.h"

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

} // namespace qx::exact
