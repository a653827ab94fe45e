#pragma once
// The user's own copy of the conversion database, for a program folder the user cannot
// write (see datafolder.h).
//
// At the first start the shipped database is copied into the data folder (written whole
// under a temporary name and renamed, so a half-copied file never stays). When the program
// folder later ships a different database (the package was upgraded), the user's own
// units and classes are carried into a fresh copy of it (carryover.h), the older copy is
// kept beside it as conversions-<date>.mdb.bak, and the fresh copy takes its place in one
// rename. Any failure on that path leaves the older copy in use, unchanged.
//
// shipped-database.txt in the data folder records which shipped database the copy was made
// from: the digest of what it holds (shippedcontents.h), and the file's size and
// modification time, which spare reading it again while the file stays as it was. A
// shipped database is taken up only where it holds other rows than the recorded one, so a
// rebuild from the same unit sources (a file that differs byte for byte) is not. A record of
// an earlier version holds the file's SHA-256 instead: that very file is still the same
// database, any other is taken up.

#include <QString>

namespace qx::db {

struct UserDatabaseReport {
    enum class Outcome {
        Unchanged, // the copy is up to date, or the data folder is the program folder
        Created,   // first start: the shipped database was copied
        Updated,   // a newer shipped database was taken up
        Failed,    // something could not be done; the older copy (if any) stays in use
    };
    Outcome outcome = Outcome::Unchanged;
    // Lines of the one message to show the user (empty when there is nothing to say).
    QString title;
    QString text;
    bool hasMessage() const { return !text.isEmpty(); }
};

// Brings the data folder's database up to date with the program folder's shipped one.
// Does nothing when dataDir is programDir. Safe to call at every start: when nothing has
// changed it costs a few file look-ups.
UserDatabaseReport prepareUserDatabase(const QString& programDir, const QString& dataDir);

QString shippedStampFileName();

} // namespace qx::db
