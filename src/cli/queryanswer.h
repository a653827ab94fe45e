#pragma once
// The answers to a conversion query (cli/query.h) from the unit catalogue: the command line's
// `quantix QUERY` and the desktop search service give the same answers.
//
// A query's units are found as everywhere else (names, symbols, other names). A name that
// means more than one unit is settled by the other side's class where that leaves one unit;
// where it does not, every candidate is answered as a result of its own, each saying which
// unit it read, so no reading is chosen silently. A query without a target is answered in
// the usual units of its class (cli/usualunits.h), at most kMostUsual of them. A quantity of
// several units ("5'7\" in cm", "1:30:15 in min") is read by the engine's quantity reader
// (engine/quantity.h) where its text is no value and one unit.

#include "cli/plainresult.h"
#include "cli/unitcatalog.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace qx::cli {

struct QueryResult {
    const CatalogUnit* from = nullptr;
    const CatalogUnit* to = nullptr;
    QString valueText;  // the value as typed
    QString targetText; // the target as typed (empty without one)
    // A quantity of several units as typed ("5'7\""); `from` and `value` are then its last
    // part's unit and the whole quantity in it.
    QString quantityText;
    double value = 0;
    QString number; // the result as --convert prints it ("1.524", cli/plainresult.h)
    // With a mixed unit as the target ("feet and inches"): the result in its parts with their
    // symbols ("5 ft 6.929 in"), which is then the result shown and the number copied.
    QString parts;

    // "1.524 meters": the result as shown.
    QString name() const;
    // "5 feet in meters": the query as it was read.
    QString description() const;
    // "1.524 m": the number and the target's symbol: the one typed where the target was typed
    // as a symbol, else its first; its name where it has none.
    QString numberAndUnit() const;
};

struct QueryAnswer {
    bool query = false; // the text reads as a query: a value followed by a unit
    QString problem;    // without results: why (empty unless asked for)
    std::vector<QueryResult> results;
};

inline constexpr int kMostUsual = 5;
inline constexpr int kMostResults = 12;

// The answer to `text`. With `explain`, an answer without results says why, with the closest
// names of an unknown unit (which costs a look through every name); the search service asks
// for no reasons. With `exact` the numbers are written as --convert writes them, exact where
// the data is (cli/plainresult.h; it is asked only for a number that needs it); without it,
// in the general form of the double.
QueryAnswer answerQuery(const UnitCatalog& catalog, QStringView text, bool explain = true,
                        const ExactSource& exact = {});

} // namespace qx::cli
