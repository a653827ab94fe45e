#pragma once
// A conversion query as people type it into a desktop search or after `quantix`:
//
//   5 ft in m        60 mph to km/h        30 mpg -> L/100km        1 3/4 in = cm
//   100 °F           (no target: answered in the class's usual other units)
//
// The parts are a quantity (a value, then a unit) and, after "in", "to", "as", "->", "→" or
// "=", a target unit. The words need a blank on each side; the signs need none. Reading
// knows no unit: a text is cut at every separator it holds ("5 in in cm" has two), and the
// caller keeps the readings whose units it knows. The value is handed on as text, for the
// value reader (or, for a quantity such as 5'7", for a reader of mixed quantities).

#include <QString>
#include <QStringView>
#include <vector>

namespace qx::cli {

struct QueryReading {
    QString quantity; // the text before the separator, or the whole text
    QString value;    // the quantity's leading number, as typed ("5", "1 3/4", "-1.5e3")
    QString unit;     // the rest of the quantity ("ft", "°F", "'7\"")
    QString target;   // the unit after the separator; empty when the query names none
};

// The longest text read as a query; a longer one is no query (a search field's paste of a
// page, not a conversion).
inline constexpr qsizetype kLongestQuery = 256;

// Every reading of `text` with a value and a unit, readings with a target first in the order
// of their separators, the reading without a target last. None for a text that is no query:
// no leading number, no unit, a control character, or longer than kLongestQuery.
std::vector<QueryReading> readQuery(QStringView text);

// The text with each run of blanks (any white space) as one blank, trimmed: the form in which
// a query is read, answered and named in result ids.
QString normalizedQuery(QStringView text);

} // namespace qx::cli
