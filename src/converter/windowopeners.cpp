#include "converter/windowopeners.h"

namespace qx::converter {

namespace {

// Plain tables of function pointers: filled before any window exists, whatever the order in
// which the program's files are initialised.
WindowOpener openers[kWindowCount] = {};
DefinitionWindowHooks hooks;

} // namespace

void registerOpener(Window window, WindowOpener open) {
    openers[int(window)] = open;
}

void openWindow(Window window, frmQuantix& main) {
    if (WindowOpener open = openers[int(window)])
        open(main);
}

void registerDefinitionHooks(const DefinitionWindowHooks& h) {
    hooks = h;
}

const DefinitionWindowHooks& definitionHooks() {
    return hooks;
}

} // namespace qx::converter
