#pragma once
// What the splash window needs before it can be painted and that does not need the toolkit:
// the font configuration (fontconfig reads its configuration files and caches) and the
// program's picture, decoded. Started on a worker thread at the very start of the windows'
// start-up, it overlaps the loading of the toolkit and its connection to the display; the
// splash waits for it before its first use of a font or the picture.

namespace qx::converter {

// Starts the work on its own thread; once only (later calls do nothing). The caller's
// thread must already be Qt's main thread (QThread::currentThread() asked on it).
void startSplashWarmUp();
// Waits for the work started by startSplashWarmUp(), if any; returns at once otherwise.
void finishSplashWarmUp();

} // namespace qx::converter
