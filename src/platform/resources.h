#pragma once
// Pictures compiled into the program.

#include <QIcon>

namespace qx::platform {

QIcon programIcon();

} // namespace qx::platform
