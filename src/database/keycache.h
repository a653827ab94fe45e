#pragma once
// Derived database keys kept in the user's cache folder, $XDG_CACHE_HOME/quantix (by
// default ~/.cache/quantix), so that a key is derived once per file and password rather
// than at every start (keyderivation.h). One file per key, named by the database file's
// salt and a digest of the password, holding the key's 32 bytes: nothing more secret than
// the password setting, which quantix.ini holds in the clear. The folder is the user's
// alone (0700), each file too (0600), written whole or not at all.
//
// The start-up check's stamps of intact files (checkstamp.h) are kept the same way.
//
// The cache is only ever a shortcut: a folder that is missing and cannot be made, or that
// cannot be written, means deriving the key each time, never an error.

#include <QByteArray>
#include <QString>

namespace qx::db::keycache {

// The folder: $XDG_CACHE_HOME/quantix where that variable holds an absolute path, else
// ~/.cache/quantix; whether or not it exists.
QString folder();

// The key kept under `name`, or an empty array where there is none (or it cannot be read,
// or is not a key's size).
QByteArray read(const QString& name);
// Keeps `key` under `name`, making the folder where it is missing; nothing where that
// fails.
void write(const QString& name, const QByteArray& key);
// Drops the key kept under `name`, if any.
void remove(const QString& name);

} // namespace qx::db::keycache
