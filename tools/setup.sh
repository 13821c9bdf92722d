# Shared by ./run and ./test: install what is missing, configure and build into build/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

install_missing() {
  local wanted missing
  wanted=$(grep -vE '^\s*(#|$)' "$root/tools/debian-packages.txt")
  # One dpkg query for the whole list keeps an unchanged machine fast.
  missing=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null \
              | awk '$1 == "installed" { print $2 }' \
              | sort | comm -13 - <(printf '%s\n' $wanted | sort))
  [ -z "$missing" ] && return 0
  echo "Installing: $(echo $missing)"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends $missing
}

configure() {
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
  fi
}

build_targets() {
  configure
  cmake --build "$build" -j "$(nproc)" ${1:+--target "$@"}
}
