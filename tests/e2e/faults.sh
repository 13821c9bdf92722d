#!/usr/bin/env bash
# The real game against what a player's files and desktop can throw at it: each hostile media
# file in place of one of the game's own, each odd lock or runtime folder. Every time the title
# window must come, a click must open the table, a round must play, and SIGTERM must end the game
# cleanly with its lock released: no crash, no hang, no false refusal.
# Usage: faults.sh <twentyone binary> <hostile_media binary> <media folder> <output folder>
set -euo pipefail
game=$(realpath "$1")
hostile_media=$(realpath "$2")
media=$(realpath "$3")
out=$(mkdir -p "$4" && realpath "$4")
rm -f "$out"/*.png "$out"/*.log

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_desktop

scratch=$(mktemp -d)
cleanup_scratch() {
  for m in "$scratch"/mount-*; do [ -d "$m" ] && umount -l "$m" 2>/dev/null || true; done
  rm -rf "$scratch"
  cleanup
}
trap cleanup_scratch EXIT
"$hostile_media" "$scratch/hostile"
export SDL_AUDIODRIVER=dummy
# This run is about crashes, hangs and lock-outs; leaks are checked by every other test. Under
# LeakSanitizer the exit of these game processes now and then crashes the sanitizer's own tracer
# ("Tracer caught signal 11"), which says nothing about the game.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"

# A fresh copy of the default media set and a private runtime folder for one case.
new_case() {
  case_dir=$scratch/case-$1
  mkdir -p "$case_dir/media" "$case_dir/runtime"
  cp "$media"/*.wav "$media"/*.mid "$case_dir/media/"
  chmod 700 "$case_dir/runtime"
  case_runtime=$case_dir/runtime
}

# What was on the screen when a case failed: a screenshot and the game's windows.
describe() {
  shot "$1-failed"
  for id in $(xdotool search --classname twentyone 2>/dev/null); do
    echo "window $id \"$(xdotool getwindowname "$id" 2>/dev/null)\": $(xdotool getwindowgeometry "$id" 2>/dev/null | tr '\n' ' ')"
  done
  echo "the game's processes:"
  ps -o pid,ppid,stat,wchan:20,args -C twentyone || true
  echo "the game's output:"
  tail -20 "$out/$1.log"
}

# Plays one case: the title, a click to the table, a round, then SIGTERM.
play_case() {
  local name=$1 n=$2
  step "$name"
  (cd "$case_dir/media" && XDG_RUNTIME_DIR=$case_runtime exec "$game") >"$out/$n.log" 2>&1 &
  local game_pid=$!
  pids+=($game_pid)
  local title table
  title=$(window_of_size 349 250 300) || { describe "$n"; fail "$name: no title window (refused or hung)"; }
  xdotool mousemove --window "$title" 60 60 click 1
  table=$(window_of_size 629 295 300) || { describe "$n"; fail "$name: no table after the click"; }
  sleep 1.2  # the fan of backs is dealt
  shot "$n-table"
  eval "$(xdotool getwindowgeometry --shell "$table")"
  local tx ty bar status
  tx=$(xwininfo -id "$table" | awk '/Absolute upper-left X/ {print $4}')
  ty=$(xwininfo -id "$table" | awk '/Absolute upper-left Y/ {print $4}')
  bar=$((HEIGHT - 295))
  status="629x21+$tx+$((ty + bar + 274))"
  click_twips "$table" 7800 3780 4425  # Give
  sleep 0.8
  click_twips "$table" 7800 3300 4425  # Be enough
  sleep 4
  if dealer=$(window_of_size 270 400 5); then
    xdotool mousemove --window "$dealer" 100 100 click 1
    sleep 0.5
  fi
  shot "$n-round"
  [ "$(region "$n-round" "$status")" != "$(region "$n-table" "$status")" ] ||
    fail "$name: the round did not end (no round line)"
  kill -0 "$game_pid" 2>/dev/null || fail "$name: the game died (see $out/$n.log)"
  kill -TERM "$game_pid"
  local status_code=0
  for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "$name: SIGTERM did not end the game"
  wait "$game_pid" || status_code=$?
  [ "$status_code" -eq 0 ] || fail "$name: the game ended with status $status_code (see $out/$n.log)"
  [ ! -e "$case_runtime/twentyone.lock" ] || fail "$name: the lock was not released"
  echo "survived: $name"
}

n=0
media_case() {
  local name=$1 file=$2 how=$3 source=${4:-}
  n=$((n + 1))
  new_case "$n"
  rm -f "$case_dir/media/$file"
  case $how in
    copy) cp --sparse=always "$scratch/hostile/$source" "$case_dir/media/$file" ;;
    link) ln -s "$source" "$case_dir/media/$file" ;;
    fifo) mkfifo "$case_dir/media/$file" ;;
  esac
  play_case "$name" "$(printf '%02d' $n)"
}

media_case "a WAV of 40 KB at 1 Hz as the card cue" 1.wav copy slow8.wav
media_case "a 16-bit WAV at 1 Hz as the new round's cue" 6.wav copy slow16.wav
media_case "a sparse WAV of 2 GiB as the card cue" 1.wav copy sparse.wav
media_case "the title melody a link to /dev/zero" 0.mid link /dev/zero
media_case "the table music a link to /dev/urandom" 1.mid link /dev/urandom
media_case "a FIFO as the title melody" 0.mid fifo
media_case "a FIFO as the card cue" 1.wav fifo
media_case "a FIFO as the table music" 1.mid fifo
media_case "a million notes on one tick as the table music" 1.mid copy crowd.mid
media_case "the largest tempo and delta times as the title melody" 0.mid copy far.mid

lock_case() {
  local name=$1 content=$2
  n=$((n + 1))
  new_case "$n"
  printf '%b' "$content" >"$case_runtime/twentyone.lock"
  play_case "$name" "$(printf '%02d' $n)"
}
lock_case "an empty lock file" ""
lock_case "a garbled lock file" '\xff\xfe\x01garbage\n\n'
lock_case "a lock from another machine" "$$\ntwentyone\nsome-other-host\n"

# Runtime folders that cannot hold a lock need a file system of their own: root only.
mkdir -p "$scratch/probe"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k,mode=0700 tmpfs "$scratch/probe" 2>/dev/null; then
  umount "$scratch/probe"
  n=$((n + 1))
  new_case "$n"
  case_runtime=$scratch/mount-ro
  mkdir -p "$case_runtime"
  mount -t tmpfs -o ro,size=64k,mode=0700 tmpfs "$case_runtime"
  play_case "a read-only runtime folder" "$(printf '%02d' $n)"

  n=$((n + 1))
  new_case "$n"
  case_runtime=$scratch/mount-full
  mkdir -p "$case_runtime"
  mount -t tmpfs -o size=16k,mode=0700 tmpfs "$case_runtime"
  dd if=/dev/zero of="$case_runtime/filler" bs=1k count=64 2>/dev/null || true
  play_case "a full runtime folder" "$(printf '%02d' $n)"
  rm -f "$case_runtime/filler"

  # The runtime folder and Qt's own fallback for it planted by another user: the lock moves to
  # the user's cache, and a second copy is still refused.
  n=$((n + 1))
  new_case "$n"
  planted=$case_dir/tmp
  mkdir -p "$planted/runtime-$(id -un)"
  chown 65534:65534 "$planted/runtime-$(id -un)" "$case_runtime"
  export TMPDIR=$planted XDG_CACHE_HOME=$case_dir/cache
  (cd "$case_dir/media" && XDG_RUNTIME_DIR=$case_runtime exec "$game") >"$out/$n-first.log" 2>&1 &
  first=$!
  pids+=($first)
  window_of_size 349 250 100 >/dev/null || fail "no usable runtime folder: no title window"
  (cd "$case_dir/media" && XDG_RUNTIME_DIR=$case_runtime exec "$game") >"$out/$n-second.log" 2>&1 &
  second=$!
  pids+=($second)
  box=$(message_box) || fail "no usable runtime folder: a second copy was not refused"
  answer_and_wait "$box" "$second" || fail "no usable runtime folder: the second copy did not end"
  kill -TERM "$first"
  wait "$first" || fail "no usable runtime folder: the first copy ended badly"
  [ ! -e "$case_dir/cache/twentyone/twentyone.lock" ] || fail "no usable runtime folder: lock kept"
  unset TMPDIR XDG_CACHE_HOME
  echo "survived: no usable runtime folder (the guard held in the cache folder)"
else
  echo "skipped: read-only, full and planted runtime folders (they need root and tmpfs)"
fi
echo "PASS: $n faults survived"
