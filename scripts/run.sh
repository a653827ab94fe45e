#!/usr/bin/env bash
# Builds Quantix into build/bin (the program folder) and starts it. The packages it installs
# include xvfb and xauth, so that xvfb-run can start it where there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUANTIX_TESTS=OFF
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Quantix is built in build/bin, but no display is available to show it." >&2
  echo "Start it from a desktop session, or without one under a virtual display:" >&2
  echo "  xvfb-run -a build/bin/quantix" >&2
  exit 1
fi
exec build/bin/quantix
