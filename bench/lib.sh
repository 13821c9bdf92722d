# What the benchmark scripts share: the build, a display of their own without a window manager,
# and medians. Sourced; expects $root.
. "$root/tools/setup.sh"
install_missing "$root/tools/debian-packages.txt" "$root/tools/test-packages.txt" \
                "$root/tools/bench-packages.txt"
# The soundfont every figure is measured with, the game's and FluidSynth's alike: the one our
# package installs first, unless one is named.
export SDL_SOUNDFONTS=${SDL_SOUNDFONTS:-/usr/share/sounds/sf2/TimGM6mb.sf2}

# Starts Xvfb on a free display; the display, the runtime folder and Xvfb end with the script.
start_display() {
  # No window manager: a map is the program's own doing, not the manager's.
  # -noreset: a program started just as the last one left would find the server resetting.
  start_xvfb 1280x1024x24 -noreset
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  trap 'kill $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT
  # SDL's disk driver, paced like a sound card, into nothing: FluidSynth's own player, a
  # reference, cannot use the dummy driver.
  export XDG_RUNTIME_DIR=$runtime SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk} \
    SDL_DISKAUDIOFILE=${SDL_DISKAUDIOFILE:-/dev/null}
}

# median min max of a list of numbers
stats() {
  tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{v[NR] = $1}
    END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR]}'
}

median() { stats "$1" | cut -d' ' -f1; }

# A table's head, and one line of it: name, list of figures, divisor, unit.
header() { printf '  %-24s %9s %9s %9s\n' "" median min max; }
row() {
  local median min max
  read -r median min max < <(stats "$2")
  awk -v n="$1" -v a="$median" -v b="$min" -v c="$max" -v d="$3" -v u="$4" \
    'BEGIN {printf "  %-24s %9.2f %9.2f %9.2f  %s\n", n, a / d, b / d, c / d, u}'
}

# CPU ticks (user and system) a process has used so far.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Nanoseconds a process's threads have run so far: exact, where ticks sample at 100 Hz and can
# beat against a callback that wakes on a timer.
cpu_ns() { cat "/proc/$1/task/"*/schedstat 2>/dev/null | awk '{s += $1} END {print s}'; }

# The game and the references, optimised, in build/; a build folder made before the probe's
# packages came looks for them again.
build_bench_programs() {
  [ -f "$build/CMakeCache.txt" ] && { cmake "$build" >/dev/null || fail "cmake failed in $build"; }
  build_targets twentyone bare_qt bare_qt_fluidsynth bare_xlib first_map >/dev/null
}
