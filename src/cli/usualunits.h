#pragma once
// The units a quantity is shown in when a query names no target ("100 °F"): for the classes
// people convert every day, the units they convert to, most used first; for any other class
// its primary units. A name the database does not hold (a user's edited copy) is skipped.

#include <QString>
#include <QStringList>

namespace qx::cli {

// The plural names of the usual units of `cls` (found ignoring case), most used first; empty
// for a class without a list of its own.
QStringList usualUnits(const QString& cls);

} // namespace qx::cli
