#!/usr/bin/env bash
# Follows Quantix with the Orca screen reader, as a blind user driving it from the keyboard
# would: a virtual display with a window manager, a private session bus and the
# accessibility bus, Orca with its debug log, and the program driven by key presses. Checks
# what Orca speaks: every Tab stop of the converter window, the problem of a conversion
# without units, the units chosen, the result after Alt+O and after space on Convert (within
# a second, the focus left where it is), and a unit chosen by typing in the General
# Definition Box. Prints what was spoken after each key and ends with "N passed, N failed".
# Takes about two minutes; not part of scripts/test.sh (it needs Orca and a real X server).
# Usage: scripts/screenreader-check.sh [PROGRAM_FOLDER [PART...]]
#   PROGRAM_FOLDER: a built program folder (default build-test/bin, built if missing)
#   PART: walk, problem, conversion, definitions (default all)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh screenreader
folder=${1:-build-test/bin}
[ $# -gt 0 ] && shift
if [ ! -x "$folder/quantix" ]; then
  cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUANTIX_SANITIZE=ON \
    -DQUANTIX_WERROR=ON
  cmake --build build-test -j"$(nproc)" --target quantix quantix_data
fi
exec tests/screenreader/session.sh /usr/bin/python3 tests/screenreader/orca_check.py \
  "$folder" "$@"
