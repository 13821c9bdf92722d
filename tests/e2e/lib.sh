# Shared by the end-to-end scripts: a desktop of our own with openbox, and the helpers that find,
# click and photograph the game's windows. Expects $out (the output folder) to be set.

. "$(dirname "${BASH_SOURCE[0]}")/../../tools/checks.sh"

# A display and a window manager of our own, whatever display we were started under; they, the
# game's processes in $pids and the runtime folder end with the script.
start_desktop() {
  pids=() wm='' xvfb='' runtime=''
  trap cleanup EXIT
  start_xvfb 1280x1024x24
  openbox >/dev/null 2>&1 &
  wm=$!
  runtime=$(mktemp -d)  # the per-user lock lives here, private to this run
  chmod 700 "$runtime"
  sleep 1
}
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  kill $wm $xvfb 2>/dev/null || true
  [ -z "$runtime" ] || rm -rf "$runtime"
}

shot() { import -window root "$out/$1.png"; }
# Waits for a visible window of the game with this client size; prints its id.
window_of_size() {
  local w=$1 h=$2 tries=${3:-100}
  for _ in $(seq "$tries"); do
    for id in $(xdotool search --onlyvisible --classname twentyone 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      if [ "$WIDTH" -eq "$w" ] && [ "$HEIGHT" -ge "$h" ] && [ "$HEIGHT" -le $((h + 30)) ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}
# Clicks at a point of a window's client area given in twips (menu bar height added).
click_twips() {
  local id=$1 x=$2 y=$3 client_height=$4
  eval "$(xdotool getwindowgeometry --shell "$id")"
  local bar=$((HEIGHT - client_height / 15))
  xdotool mousemove --window "$id" $((x / 15)) $((y / 15 + bar)) click 1
}

# Waits for the message box of a second copy; prints its id.
message_box() {
  local box
  for _ in $(seq 50); do
    box=$(xdotool search --onlyvisible --name '^Twenty-One$' 2>/dev/null | head -1)
    [ -n "$box" ] && echo "$box" && return 0
    sleep 0.1
  done
  return 1
}
# Answers the message box with Return; true when the copy that showed it then ends.
answer_and_wait() {
  local box=$1 copy=$2
  xdotool windowactivate --sync "$box" key Return
  for _ in $(seq 50); do kill -0 "$copy" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
