#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quantix need.
# Usage: scripts/install-deps.sh [run|test|fuzz|format|package|screenreader]
#   (run: building and running, with xvfb and xauth for xvfb-run, which shows the program
#   without a screen; fuzz: clang for scripts/fuzz.sh; format: clang-format for
#   scripts/format.sh; package: the tools of scripts/package.sh; screenreader: Orca, the
#   accessibility bus, a window manager and xdotool for scripts/screenreader-check.sh)
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libsqlcipher-dev sqlcipher libssl-dev
          libgmp-dev libmpfr-dev libfontconfig-dev libbenchmark-dev xvfb xauth)
if [ "${1:-run}" = test ]; then
  # dbus: a private session bus for the search service's tests; zsh: its completion's check.
  packages+=(units poppler-utils imagemagick desktop-file-utils clang-format dbus zsh)
fi
if [ "${1:-run}" = format ]; then
  packages=(clang-format)
fi
if [ "${1:-run}" = package ]; then
  packages+=(dpkg-dev file lintian appstream desktop-file-utils man-db x11-utils)
fi
if [ "${1:-run}" = screenreader ]; then
  packages+=(orca at-spi2-core python3-pyatspi dbus-x11 dbus-bin xdotool openbox)
fi
if [ "${1:-run}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

cannot_install() {
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "$1" >&2
  echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
  exit 1
}

# sudo starts its command with a clean environment: the variable that keeps debconf from
# asking goes through env, as root's own run does.
install=(env DEBIAN_FRONTEND=noninteractive apt-get)
if [ "$(id -u)" -eq 0 ]; then
  apt_get=("${install[@]}")
elif ! command -v sudo >/dev/null 2>&1; then
  cannot_install "This user ($(id -un)) may not install packages: it is not root and sudo is not installed."
elif ! sudo -l "${install[@]}" >/dev/null; then
  cannot_install "This user ($(id -un)) may not install packages: sudo does not let it run apt-get."
else
  apt_get=(sudo "${install[@]}")
fi
echo "Installing: ${missing[*]}"
if ! "${apt_get[@]}" update -q || ! "${apt_get[@]}" install -y -q "${missing[@]}"; then
  echo "Could not install: ${missing[*]}" >&2
  echo "Check the network connection and the apt sources (/etc/apt/sources.list), then" >&2
  echo "run: apt-get update && apt-get install ${missing[*]}" >&2
  exit 1
fi
