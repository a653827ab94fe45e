#!/usr/bin/env bash
# Runs a command inside a desktop of its own: a virtual X display, a private session bus and
# the accessibility bus started on it, a window manager, with Qt's accessibility bridge
# switched on. Everything it starts is stopped when the command ends.
# Usage: tests/screenreader/session.sh COMMAND [ARGS...]
set -euo pipefail
# Xvfb picks a free display number itself and writes it to the file it is handed.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$number_file"' EXIT
for _ in $(seq 100); do
  [ -s "$number_file" ] && break
  sleep 0.1
done
[ -s "$number_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(tr -d '[:space:]' <"$number_file")
export DISPLAY=$display
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=0
export GTK_MODULES=gail:atk-bridge GSETTINGS_BACKEND=memory
# Not exec'd: the display is stopped when the command ends.
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  # A window manager gives the windows the keyboard focus as they open.
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  sleep 1
  "$@"
  code=$?
  kill "$wm" "$launcher" 2>/dev/null || true
  exit $code
' session "$@"
