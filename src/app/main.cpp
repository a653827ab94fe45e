// The program's entry point. It links no toolkit library: the command-line modes and the
// windows live in two libraries in the program folder, and only the one wanted is loaded.
// A script that calls the program once per value then pays neither for the window's
// libraries nor, for --version, for the toolkit at all.

#include "app/entrypoints.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// Loads a library of the program folder (the folder of the running executable) and hands
// the arguments to its entry point.
int runLibrary(const char* library, const char* entry, int argc, char* argv[]) {
    char path[PATH_MAX + 64];
    ssize_t n = readlink("/proc/self/exe", path, PATH_MAX);
    while (n > 0 && path[n - 1] != '/') // keep the folder, up to its last '/'
        --n;
    if (n <= 0) { // no /proc: the working folder
        std::memcpy(path, "./", 2);
        n = 2;
    }
    std::snprintf(path + n, sizeof path - std::size_t(n), "%s", library);
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "quantix: the program is incomplete: %s\n", dlerror());
        return 1;
    }
    const auto run = reinterpret_cast<qx::app::EntryPoint>(dlsym(handle, entry));
    if (!run) {
        std::fprintf(stderr, "quantix: the program is incomplete: %s has no %s\n", path, entry);
        return 1;
    }
    return run(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("quantix " QUANTIX_VERSION "\n", stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (argc > 1 && std::strcmp(argv[1], qx::app::kSearchOption) == 0)
        return runLibrary(qx::app::kSearchLibrary, qx::app::kSearchEntry, argc, argv);
    if (argc > 1 && std::strcmp(argv[1], qx::app::kWindowQueryOption) == 0)
        return runLibrary(qx::app::kWindowLibrary, qx::app::kWindowEntry, argc, argv);
    if (argc > 1)
        return runLibrary(qx::app::kCommandLineLibrary, qx::app::kCommandLineEntry, argc, argv);
    return runLibrary(qx::app::kWindowLibrary, qx::app::kWindowEntry, argc, argv);
}
