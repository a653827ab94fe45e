#pragma once
// The converter window started with a query (`quantix --window-query "5 ft in m"`, which the
// desktop search's LaunchSearch runs): the query is read by the command line's parser and
// answered from the units of the database the window opens (cli/query.h, queryanswer.h), and
// the window then makes the answer's choices as a user would: the class, the From unit, the
// To unit, the number, Convert. A text that is no query, or that nothing answers, opens the
// window as a start without arguments does.

#include "app/entrypoints.h"
#include "converter/startup.h"

#include <QString>
#include <functional>
#include <optional>

namespace qx::converter {
class frmQuantix;
}
namespace qx::db {
class Connection;
}

namespace qx::app {

// What a query asks the window for: the class and the plural names of both units as the lists
// show them, and the number as the input box takes it in the C locale ("1 3/4", "1.5E+3").
struct WindowChoice {
    QString unitClass, input, output, number;
};

// The choices of the query's first answer; none for a text that is no query or that no unit
// of the database answers. A quantity of several units (5'7") gives its last part's unit and
// the whole quantity in it (67 inches).
std::optional<WindowChoice> windowChoice(qx::db::Connection& connection, const QString& query);

// Makes the choices in a loaded window through its own procedures, each as a user's choice
// (the class list, the From list, the To list, the number pasted into the input box in the
// user's locale), then converts.
void makeChoice(qx::converter::frmQuantix& window, const WindowChoice& choice);

// The window's start-up (converter/startup.h) with a query; `takeCheck` as there, the
// database check by default.
bool startQuantixWithQuery(const QString& programDir, const QString& query,
                           std::function<qx::converter::StartupCheck()> takeCheck = {});

} // namespace qx::app
