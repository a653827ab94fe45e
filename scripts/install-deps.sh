#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quantix need.
# Usage: scripts/install-deps.sh [run|test|fuzz|format|package]
#   (fuzz: clang for scripts/fuzz.sh; format: clang-format for scripts/format.sh;
#   package: the tools of scripts/package.sh)
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libsqlcipher-dev sqlcipher libssl-dev
          libgmp-dev libmpfr-dev libbenchmark-dev)
if [ "${1:-run}" = test ]; then
  packages+=(units xvfb xauth poppler-utils imagemagick desktop-file-utils clang-format)
fi
if [ "${1:-run}" = format ]; then
  packages=(clang-format)
fi
if [ "${1:-run}" = package ]; then
  packages+=(dpkg-dev file lintian appstream desktop-file-utils man-db xvfb xauth x11-utils)
fi
if [ "${1:-run}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt_get=(sudo apt-get)
else
  echo "These Debian packages are missing and this user cannot install them:" >&2
  echo "  ${missing[*]}" >&2
  echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${apt_get[@]}" update -q || ! "${apt_get[@]}" install -y -q "${missing[@]}"; then
  echo "Could not install: ${missing[*]}" >&2
  echo "Check the network connection and the apt sources (/etc/apt/sources.list), then" >&2
  echo "run: apt-get update && apt-get install ${missing[*]}" >&2
  exit 1
fi
