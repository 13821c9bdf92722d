#!/usr/bin/env bash
# The real game as a screen reader user meets it: everything is read and pressed through AT-SPI,
# the desktop's accessibility bus, as Orca would. Run it inside its own D-Bus session:
#   dbus-run-session -- screen_reader.sh <twentyone binary> <media folder> <output folder>
set -euo pipefail
game=$(realpath "$1")
media=$(realpath "$2")
out=$(mkdir -p "$3" && realpath "$3")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
rm -f "$out"/*.png

. "$here/lib.sh"
start_desktop

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no D-Bus session; run under dbus-run-session"
export XDG_RUNTIME_DIR=$runtime SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
# The accessibility bus, in a process group of its own: the launcher leaves its bus daemon behind
# when it is killed alone. Its socket goes under our private runtime folder.
setsid /usr/libexec/at-spi-bus-launcher >"$out/at-spi.log" 2>&1 &
bus=$!
trap 'kill -- -$bus 2>/dev/null || true; cleanup' EXIT
# What a desktop does when the player turns the screen reader on; Qt listens for it.
reader_on() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    variant:boolean:true >/dev/null 2>&1
}
for _ in $(seq 50); do reader_on && break; sleep 0.1; done
reader_on || fail "the accessibility bus did not come up: $(tail -5 "$out/at-spi.log")"

cd "$media"
"$game" & pids+=($!)
# Debian's Python, where python3-pyatspi lives, whatever python3 comes first on the path.
/usr/bin/python3 "$here/screen_reader.py" "$out"
