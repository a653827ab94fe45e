#pragma once
// Pictures compiled into the program.

#include <QIcon>
#include <QImage>

namespace qx::platform {

QIcon programIcon();
// The program's picture (64 pixels square) as an image, decoded once; callable from any
// thread.
QImage programPicture();

} // namespace qx::platform
