# Shared by ./run and ./test: install what is missing, configure and build. The game a player
# runs is built in build/; the tests, with assertions on, in build-test/ and build-sanitize/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

. "$root/tools/checks.sh"
FAIL_PREFIX='twentyone setup'

# Packages of the lists (the game's by default) that dpkg does not hold installed, one a line.
missing_packages() {
  local wanted
  wanted=$(grep -hvE '^\s*(#|$)' "${@:-$root/tools/debian-packages.txt}")
  # dpkg-query exits 1 when it has never heard of a package, which is exactly the case to handle;
  # one query for the whole list keeps an unchanged machine fast. A package named in two lists
  # is one package.
  { dpkg-query -W -f='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true; } \
    | awk '$1 == "installed" { print $2 }' \
    | sort -u | comm -13 - <(printf '%s\n' $wanted | sort -u)
}

# install_missing [LIST...]: one query, and one apt-get run for whatever the lists lack.
install_missing() {
  local lists=("${@:-$root/tools/debian-packages.txt}")
  command -v dpkg-query >/dev/null && command -v apt-get >/dev/null \
    || fail "this is not a Debian system (no dpkg-query or apt-get)." \
            "Install the packages of ${lists[*]#"$root"/} or their equivalents by hand."
  local missing
  missing=$(missing_packages "${lists[@]}")
  [ -z "$missing" ] && return 0
  missing=$(echo $missing)
  echo "Installing the missing Debian packages: $missing"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null \
      || fail "not root and no sudo: as root, run" "  apt-get install $missing" "then try again."
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  # apt only warns, and ends with success, when it could not reach a mirror: its own words tell.
  local said
  said=$("${sudo[@]}" apt-get update -q 2>&1) || {
    printf '%s\n' "$said" >&2
    fail "apt-get update failed: check the network and /etc/apt/sources.list*, then try again."
  }
  printf '%s\n' "$said"
  if grep -qE '^(W|E): (Failed to fetch|Some index files failed to download)' <<<"$said"; then
    fail "apt-get update could not reach every package source (see above): check the network" \
         "and /etc/apt/sources.list*, then try again."
  fi
  "${sudo[@]}" apt-get install -y -q --no-install-recommends $missing \
    || fail "apt-get could not install: $missing" "Read apt's message above, mend it and try again."
  missing=$(missing_packages "${lists[@]}")
  [ -z "$missing" ] || fail "still missing after apt-get: $(echo $missing)"
}

# Configures a build folder once: configure DIR [CMAKE ARGUMENTS...]
configure() {
  local dir=$1
  shift
  [ -f "$dir/build.ninja" ] && return 0
  cmake -S "$root" -B "$dir" -G Ninja "$@" \
    || fail "cmake could not configure $dir; its message is above." \
            "Remove $dir and try again once it is mended."
}

# Debian's flags for a package, hardening included, as CMake reads them when it first configures
# (it knows no CPPFLAGS, so they join the compiler's).
debian_build_flags() {
  command -v dpkg-buildflags >/dev/null || return 0
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
  eval "$(dpkg-buildflags --export=sh)"
  export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
}

# The game as a player gets it, and as its package is made: optimised with Debian's flags,
# assertions off, no test or benchmark libraries needed.
build_targets() {
  (debian_build_flags
   configure "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTWENTYONE_BENCHMARKS=OFF)
  cmake --build "$build" -j "$(nproc)" ${1:+--target "$@"} \
    || fail "the build failed; the compiler's message is above."
}

# Every test and benchmark, optimised but with assertions on: a broken invariant stops with its
# message instead of running on.
test_build="$root/build-test"
build_tests() {
  configure "$test_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" -DBUILD_TESTING=ON
  cmake --build "$test_build" -j "$(nproc)" \
    || fail "the test build failed; the compiler's message is above."
}

# The headless core alone, configured without the desktop parts: it must build and pass its
# tests with no Qt, SDL or FluidSynth.
core_build="$root/build-core"
build_core() {
  configure "$core_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DBUILD_TESTING=ON -DTWENTYONE_DESKTOP=OFF
  cmake --build "$core_build" -j "$(nproc)" \
    || fail "the headless core did not build; the compiler's message is above."
}

# The same tests once more under AddressSanitizer and UndefinedBehaviorSanitizer, assertions on.
sanitized_build="$root/build-sanitize"
build_sanitized() {
  configure "$sanitized_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DBUILD_TESTING=ON -DTWENTYONE_SANITIZE=ON
  cmake --build "$sanitized_build" -j "$(nproc)" \
    || fail "the sanitizer build failed; the compiler's message is above."
}
sanitizer_environment() {
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:max_allocation_size_mb=2048
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/leaks.supp:print_suppressions=0
  # With no session bus, libdbus forks from Qt's D-Bus thread to launch one; under ASan the
  # child can hang in the allocator another thread held at the fork, and the game's window never
  # comes. A bus address that leads nowhere fails at once, without the fork.
  export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/no-session-bus
}
