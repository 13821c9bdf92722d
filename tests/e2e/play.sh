#!/usr/bin/env bash
# The real game under Xvfb and openbox, driven by xdotool as a player would: the title window,
# a few rounds at the table, a second copy refused, and the way home. Screenshots and the sound
# that came out are left in the output folder.
# Usage: play.sh <twentyone binary> <media folder> <output folder>
set -euo pipefail
game=$(realpath "$1")
media=$(realpath "$2")
out=$(mkdir -p "$3" && realpath "$3")
rm -f "$out"/*.png "$out"/audio.raw

. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
start_desktop

export XDG_RUNTIME_DIR=$runtime SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$out/audio.raw

cd "$media"

step "the title window comes first"
"$game" & pids+=($!)
title=$(window_of_size 349 250) || fail "no title window"
sleep 0.5
shot 01-title
xdotool search --onlyvisible --name Blackjack >/dev/null 2>&1 && fail "the table showed before the title"
# It has no caption, and a taskbar must not name it after the program either.
for name in _NET_WM_NAME WM_NAME; do
  [ "$(xprop -id "$title" -notype "$name")" = "$name = " ] ||
    fail "the title window is named for the desktop: $(xprop -id "$title" "$name")"
done

step "a click on the title opens the table"
xdotool mousemove --window "$title" 60 60 click 1
table=$(window_of_size 629 295) || fail "no table after the click"
sleep 1.2
shot 02-table
window_of_size 349 250 1 >/dev/null && fail "the title window stayed"

# The whole frame, title bar included, is centred on the screen.
read -r left right top bottom < <(xprop -id "$table" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
eval "$(xwininfo -id "$table" | awk '/Absolute upper-left X/ {print "cx=" $4} /Absolute upper-left Y/ {print "cy=" $4} /Width:/ {print "cw=" $2} /Height:/ {print "ch=" $2}')"
fx=$((cx - left)) fy=$((cy - top)) fw=$((cw + left + right)) fh=$((ch + top + bottom))
for axis in "$fx $(((1280 - fw) / 2))" "$fy $(((1024 - fh) / 2))"; do
  set -- $axis
  [ $(($1 - $2)) -ge -1 ] && [ $(($1 - $2)) -le 1 ] ||
    fail "the table's frame ${fw}x${fh} lies at $fx,$fy, not centred"
done

# Where the table's client area lies on the screen (xdotool counts the frame in its position).
tx=$(xwininfo -id "$table" | awk '/Absolute upper-left X/ {print $4}')
ty=$(xwininfo -id "$table" | awk '/Absolute upper-left Y/ {print $4}')
eval "$(xdotool getwindowgeometry --shell "$table")"
bar=$((HEIGHT - 295))
labels="60x60+$((tx + 560))+$((ty + bar + 16))"
status="629x21+$tx+$((ty + bar + 274))"
before_labels=$(region 02-table "$labels")
before_status=$(region 02-table "$status")

play_round() {
  click_twips "$table" 7800 3780 4425  # Give
  sleep 0.8
  click_twips "$table" 7800 3300 4425  # Be enough
  sleep 5                              # the dealer plays
  # The dealer's twenty-one window closes with a click.
  if dealer=$(window_of_size 270 400 5); then
    shot "03-dealers-twenty-one-$1"
    xdotool mousemove --window "$dealer" 100 100 click 1
    sleep 0.5
  fi
}

step "a round: Give, Be enough"
play_round 1
shot 04-round-over
[ "$(region 04-round-over "$status")" != "$before_status" ] || fail "no round line in the status bar"
[ "$(region 04-round-over "$labels")" != "$before_labels" ] || fail "the money labels did not change"

step "Begin and another round"
click_twips "$table" 7800 3780 4425  # Begin
sleep 1
shot 05-new-round
play_round 2
shot 06-second-round-over

step "a second copy shows its message and ends; the first plays on"
"$game" > "$out/second-copy.log" 2>&1 & second=$!
pids+=($second)
box=$(message_box) || fail "no message box from the second copy"
sleep 0.5
shot 07-second-copy
window_of_size 349 250 1 >/dev/null && fail "the second copy showed its title window"
answer_and_wait "$box" "$second" || fail "the second copy did not end"
kill -0 "${pids[0]}" 2>/dev/null || fail "the first copy ended too"

step "Homeward"
xdotool windowactivate --sync "$table" 2>/dev/null || true
xdotool mousemove --window "$table" 20 $((bar / 2)) click 1   # the menu "See"
sleep 0.5
shot 08-menu
xdotool key Up Return                                        # its last item, "Homeward"
sleep 1
if kill -0 "${pids[0]}" 2>/dev/null; then
  farewell=$(window_of_size 398 247 30) || fail "neither ended nor said farewell"
  sleep 0.5
  shot 09-farewell
  xdotool mousemove --window "$farewell" 300 200 click 1
  sleep 1
  kill -0 "${pids[0]}" 2>/dev/null && fail "the farewell click did not end the game"
fi

step "sound came out"
expect_heard "$out/audio.raw"
echo "PASS"
