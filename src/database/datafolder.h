#pragma once
// Where the user's database (conversions.mdb) and saved defaults (conv_def.txt) live.
//
// A program folder the user can write (the build folder, a copy of it, a per-user install)
// keeps them beside the program, as it always has. A program folder the user cannot write
// (a system-wide install) leaves them in the user's data folder, $XDG_DATA_HOME/quantix
// (by default ~/.local/share/quantix). Settings and documents are always read from the
// program folder. QtCore only: the window and the command line both call it.

#include <QString>

namespace qx::db {

// The folder that holds conversions.mdb and conv_def.txt for the program in programDir.
QString dataFolder(const QString& programDir);

// The same choice, with the program folder's writability given (the check below).
// quantix.ini may ask for the user's data folder whatever the permissions ("[Data]
// Folder=user", set by the Debian package, so that even root leaves the packaged folder
// alone).
QString dataFolder(const QString& programDir, bool programFolderWritable);

// True when the running user may create and replace files in the folder.
bool isFolderWritable(const QString& folder);

// $XDG_DATA_HOME/quantix (through QStandardPaths), whether or not it exists yet.
QString userDataFolder();

} // namespace qx::db
