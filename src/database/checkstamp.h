#pragma once
// What the start-up check found of a database file, kept in the user's cache folder
// (keycache.h) so that a file that has not changed since it was read through whole is not
// read through again at every start. The stamp is a digest of the file's device, inode, size
// and modification and change times (to the nanosecond): any write to the file, by this
// program or another, a copy over it or a restored modification time changes it, and the
// next start reads every page again.

#include <QString>

namespace qx::db::checkstamp {

// True where the file at `path` is as it was when recordIntact(path) was last called.
bool intactSinceLastCheck(const QString& path);
// Records that every page of the file at `path` was read and found intact as it is now.
void recordIntact(const QString& path);

} // namespace qx::db::checkstamp
