#pragma once
// The order in which lists show names to a reader: alphabetical in the user's locale, built on
// QCollator, with case ignored and accents as secondary differences ("gō (Japanese)" among the
// g's, "Époques" among the e's). Only ordering uses it; equality of names (look-ups, keys,
// uniqueness) stays the case-insensitive comparison of the NOCASE collation.

#include <QLocale>
#include <QString>

struct sqlite3;

namespace qx::db {

// The name of the collation that ordered statements ask for: "ORDER BY x COLLATE READER".
inline constexpr char kReaderCollation[] = "READER";

// The collation keys one connection keeps; a run that meets more names starts its store afresh.
inline constexpr qsizetype kReaderOrderKeys = 50000;

// Negative, zero or positive as a comes before, with or after b in a reader's order. Names
// that differ only in case compare by their characters, so the order is total.
int compareForReaders(const QString& a, const QString& b, const QLocale& locale = QLocale());

// Registers the READER collation on this connection, in the locale in force now. Each name's
// collation key is computed once and kept with the connection, so sorting the same names
// again (both unit lists, every class choice) costs little.
void installReaderOrder(sqlite3* db);

} // namespace qx::db
