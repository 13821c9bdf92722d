#!/usr/bin/env bash
# The game on Qt's platforms that have no window manager, and no X connection behind the X11
# questions some of them answer: each must draw the title window and end with status 0 on SIGTERM.
# Usage: platforms.sh <twentyone binary> <media folder>
set -euo pipefail
game=$(realpath "$1")
cd "$(realpath "$2")"

runtime=$(mktemp -d)  # the per-user lock lives here
chmod 700 "$runtime"
log=$runtime/game.log
pid=''
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$runtime"' EXIT

status=0
for platform in offscreen minimal; do
  # Qt says when it has painted a top-level window; the title is the first, at 349x250.
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy \
    QT_QPA_PLATFORM=$platform QT_LOGGING_RULES='qt.widgets.painting=true' "$game" >"$log" 2>&1 &
  pid=$!
  drawn=no
  for _ in $(seq 300); do
    grep -q 'Painting and flushing dirty top level QRegion(0,0 349x250)' "$log" && { drawn=yes; break; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -TERM "$pid" 2>/dev/null || true
  ended=0
  wait "$pid" || ended=$?
  pid=''
  if [ "$drawn" != yes ]; then
    echo "FAIL $platform: no title window drawn (status $ended)"
    grep -v '^qt\.widgets\.painting' "$log" | tail -5 || true
    status=1
  elif [ "$ended" -ne 0 ]; then
    echo "FAIL $platform: ended with status $ended on SIGTERM"
    status=1
  else
    echo "ok   $platform: the title, then status 0 on SIGTERM"
  fi
done
exit "$status"
