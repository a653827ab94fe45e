#!/usr/bin/env bash
# Builds Quantix with its tests (under AddressSanitizer and UndefinedBehaviorSanitizer,
# warnings as errors) in build-test and runs them, after checking that the sources are
# formatted. Windows are tested offscreen; no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
scripts/format.sh --check
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUANTIX_SANITIZE=ON -DQUANTIX_WERROR=ON
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
