#pragma once
// The unit and primary-conversion records (engine/unit.h) read from and written to the two
// tables, by one rule for every caller: the worksheets, the review window, import, export,
// carry-over, the command line and the generator. Names are written composed (NFC); a unit
// row's User is "Yes" for the user's rows and "no" for shipped ones, a primary conversion's
// 1 or 0. A unit's symbols and other names go to Unitaliases beside it.

#include "database/connection.h"
#include "engine/classrows.h"
#include "engine/unit.h"

#include <QHash>
#include <QList>

namespace qx::db {

// Reads whole rows, or some columns, of Allconversions: a field the statement does not
// select keeps the record's default. The primary unit is [Primary unit], or [USmetric]
// where only that is selected (every row the program writes holds the same in both).
class UnitReader {
public:
    explicit UnitReader(const Results& rows);
    engine::Unit at(int row) const;

private:
    const Results& rows_;
    int plural_, singular_, cls_, primaryUnit_, primary_, comments_, user_;
    int inConversion_, inAddition_, outConversion_, outAddition_;
};

// A row of a statement that selects whole rows of Primaryconversion, with its kind from
// `kinds` (database/conversionkinds.h, by folded conversion name).
engine::PrimaryConversionRow
primaryConversionAt(const Results& rows, int row,
                    const QHash<QString, engine::PrimaryConversion>& kinds);

// The user's rows of both tables in the order they were added, units with their aliases.
QList<engine::Unit> readUserUnits(Connection& connection);
QList<engine::PrimaryConversionRow> readUserPrimaryConversions(Connection& connection);

// The Index of a unit row is the number of rows before it; past 32,767 the count is
// stored as it is.
qlonglong countUnits(Connection& connection);
// One unit row with its aliases, the Index given (a caller that writes many rows counts
// them once) or counted.
void insertUnitAt(Connection& connection, const engine::Unit& unit, qlonglong index);
void insertUnit(Connection& connection, const engine::Unit& unit);
// One primary conversion row, and its row of Conversionkinds when it is not linear.
void insertPrimaryConversion(Connection& connection, const engine::PrimaryConversionRow& row);
// The units, then the primary conversions (inside the caller's transaction).
void insertRows(Connection& connection, const engine::ClassRows& rows);

} // namespace qx::db
