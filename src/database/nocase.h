#pragma once
// Text comparison that ignores case beyond ASCII ("Ångströms" equals "ångströms") and
// treats composed and decomposed spellings as one: the rule of engine/names.h.

#include <QString>

struct sqlite3;

namespace qx::db {

// Compares two texts by their case-folded NFC forms, with the same result as the database's
// NOCASE.
int compareNoCase(const QString& a, const QString& b);

// Replaces SQLite's ASCII-only NOCASE collation on this connection by compareNoCase, so
// every column declared COLLATE NOCASE compares and sorts without regard to case.
void installNoCase(sqlite3* db);

} // namespace qx::db
