#pragma once
// The start-up check of the conversion database: opened once, with the password setting,
// for reading and writing. A failure is described by the message box that ends the
// program; success hands over the open connection, which the converter window goes on
// using.

#include "database/connection.h"
#include "platform/messagebox.h"

#include <functional>
#include <optional>

namespace qx::converter {

class frmQuantix;

struct StartupCheck {
    std::optional<qx::db::Connection> connection; // set on success
    qx::platform::BoxRequest failure;             // the message on failure
    // Where the program folder is read-only: what bringing the user's copy up to date did,
    // shown before anything else (empty text when there is nothing to say).
    qx::platform::BoxRequest notice;
    bool ok() const { return connection.has_value(); }
};

// Checks the database the program will use: conversions.mdb beside the program, or the
// user's copy where the program folder is read-only (made or brought up to date first).
StartupCheck checkDatabase(const QString& programDir);

// The texts of the three failure messages, for an engine error number and description.
qx::platform::BoxRequest startupFailure(const QString& programDir, int number,
                                        const QString& description);

// The whole start-up: the check (its message box and false on failure, nothing else
// shown), then the splash window; the converter window is built once the splash is
// painted and shown at the splash's tick.
bool startQuantix(const QString& programDir);
// The same with the check already made (see earlycheck.h).
bool startQuantix(const QString& programDir, StartupCheck check);
// The same with the check taken from `takeCheck` once the splash window is built (not
// shown): building it overlaps a check still running on another thread. `shown`, where
// given, runs once the converter window is shown and loaded (a start with a query makes its
// choices there, app/windowquery.h).
bool startQuantix(const QString& programDir, const std::function<StartupCheck()>& takeCheck,
                  std::function<void(frmQuantix&)> shown = {});

} // namespace qx::converter
