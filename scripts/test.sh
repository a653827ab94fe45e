#!/usr/bin/env bash
# Builds Quantix with its tests (under AddressSanitizer and UndefinedBehaviorSanitizer)
# in build-test and runs them. Windows are tested offscreen; no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUANTIX_SANITIZE=ON
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
