#pragma once
// How the program's other windows are opened. The converter window's menus and the right
// click on its unit lists, and the buttons of the other windows, open windows through this
// table, so that no window's folder needs another window's code: each opener is defined beside
// its window's class (src/definitions, src/documents, src/worksheets, src/review) and
// src/app/windows.cpp enters them all here when the program starts. Every window has one
// instance at a time: opening it again brings the open one forward (platform/singlewindow.h).

class QString;

namespace qx::converter {

class frmQuantix;

enum class Window {
    InDefinition,  // the input-unit definition window, following the converter's choice
    OutDefinition, // the output-unit definition window
    GenDefinition, // the general definition window
    ReadMe,
    Sources,
    Conversions, // help with adding units
    About,
    AddSimple,      // the primary conversion worksheet
    AddSecondary,   // the secondary conversion worksheet
    Allconversions, // review, edit and delete the user's own units
};
inline constexpr int kWindowCount = int(Window::Allconversions) + 1;

using WindowOpener = void (*)(frmQuantix& main);
void registerOpener(Window window, WindowOpener open);
// Opens the window; nothing happens when no opener is entered for it.
void openWindow(Window window, frmQuantix& main);

// What the converter window's definition hooks do: show the input-unit (output-unit) window,
// created when needed (a right click on a unit list); fill it for In_Definition
// (Out_Definition), creating it hidden when it does not exist.
struct DefinitionWindowHooks {
    void (*showIn)(frmQuantix& main) = nullptr;
    void (*showOut)(frmQuantix& main) = nullptr;
    void (*fillIn)(frmQuantix& main, QString& comments) = nullptr;
    void (*fillOut)(frmQuantix& main, QString& comments) = nullptr;
};
void registerDefinitionHooks(const DefinitionWindowHooks& hooks);
const DefinitionWindowHooks& definitionHooks();

} // namespace qx::converter
