# What the scripts that set up, drive and measure the real game share: failing with a message, a
# display of their own, and looking at and listening to what the game did. Sourced; it only
# defines functions.

# Stops the script, each argument a line of its message, under the script's own name for
# itself ($FAIL_PREFIX).
fail() {
  local line
  for line in "$@"; do printf '%s: %s\n' "${FAIL_PREFIX:-FAIL}" "$line"; done >&2
  exit 1
}
step() { echo "--- $*"; }

# start_xvfb [SCREEN [XVFB OPTION...]]: an X server on a free display, exported as DISPLAY; its
# process in $xvfb, for the caller to end.
start_xvfb() {
  local screen=${1:-1280x1024x24} fifo display
  [ $# -gt 0 ] && shift
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 "$@" -screen 0 "$screen" 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  read -r display <"$fifo" || fail "Xvfb did not start"
  rm -f "$fifo"
  export DISPLAY=:$display
}

# A region of the screenshot $out/NAME.png, as a checksum of its pixels: region NAME GEOMETRY.
region() { convert "$out/$1.png" -crop "$2" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1; }

# The RMS amplitude of what SDL's disk driver wrote (float stereo at 44.1 kHz).
sound_rms() { sox -t f32 -r 44100 -c 2 "$1" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'; }
# Fails unless the capture holds sound above the floor: expect_heard FILE [FLOOR].
expect_heard() {
  local file=$1 floor=${2:-0.005} rms
  [ -s "$file" ] || fail "no sound captured"
  rms=$(sound_rms "$file") || true
  awk -v r="${rms:-0}" -v f="$floor" 'BEGIN { exit !(r > f) }' ||
    fail "the captured sound is silent (RMS ${rms:-unknown})"
  echo "captured RMS $rms"
}
