#pragma once
// What a shipped conversion database holds, as one SHA-256 (hex): the definition of every
// table and index, and every row of the tables the program reads (units, primary
// conversions, symbols and other names, kinds of conversion, exact values, the parts of the
// mixed units) in the order stored.
//
// Two databases written from the same unit sources by the same generator give the same
// digest although their files differ byte for byte (each file has a salt and a key of its
// own). The user's data folder records the digest of the shipped database its copy was made
// from (userdatabase.h), so a rebuild that changes no row is not taken for a new database.

#include <QByteArray>
#include <QString>

namespace qx::db {

class Connection;

QByteArray contentsDigest(Connection& db);

// Opens the file and digests it; throws DbError when it cannot be read.
QByteArray contentsDigest(const QString& path, const QString& password);

} // namespace qx::db
