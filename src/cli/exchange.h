#pragma once
// Export and import of the user's own classes and units, in the text format of the shipped
// unit sources (data/units/FORMAT.md), so a person can read, diff and mail them and the
// same reader checks them. An import is written in one transaction: any refusal names the
// file and line, and then nothing is written.

#include "database/connection.h"

#include <QStringList>

namespace qx::cli {

struct ExchangeResult {
    int units = 0;
    int primaryConversions = 0;
    QStringList refusals; // "file:line: what is wrong"; nothing was written when set
};

// The largest file an import reads: a file of one's own units takes kilobytes.
inline constexpr qint64 kMaxImportBytes = 16 * 1024 * 1024;

// Writes every user row to `path` (whole or not at all). Fails with the reason in refusals.
ExchangeResult exportUserUnits(qx::db::Connection& connection, const QString& path);
ExchangeResult importUserUnits(qx::db::Connection& connection, const QString& path);

} // namespace qx::cli
