#pragma once
// The two libraries of the program folder that the executable loads, and their entry
// points: both take main()'s arguments and return its exit code.

namespace qx::app {

using EntryPoint = int (*)(int argc, char* argv[]);

// The command-line modes (QtCore only): any argument at all.
inline constexpr char kCommandLineLibrary[] = "libquantix-commandline.so";
inline constexpr char kCommandLineEntry[] = "quantix_command_line";

// The desktop search service (Qt Core, D-Bus, Gui for the clipboard): "--search-service".
inline constexpr char kSearchLibrary[] = "libquantix-searchservice.so";
inline constexpr char kSearchEntry[] = "quantix_search_service";
inline constexpr char kSearchOption[] = "--search-service";

// The windows: no argument, or "--window-query QUERY" (app/windowquery.h).
inline constexpr char kWindowLibrary[] = "libquantix-window.so";
inline constexpr char kWindowEntry[] = "quantix_window";
inline constexpr char kWindowQueryOption[] = "--window-query";

} // namespace qx::app

#define QX_ENTRY_POINT extern "C" __attribute__((visibility("default")))
