# Shared by the build, test and run scripts: paths, the build, the Wine
# prefix of the build tree and a display.
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LANTERNMOTH_BUILD:-$top/build}"
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

lm_build() {
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" "$@" >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
}

# One prefix per build tree, never the user's own.
lm_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
}

# Uses the caller's display, or starts Xvfb when there is none.
lm_started_xvfb=""
lm_display() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then return; fi
  local n
  for n in $(seq 90 120); do
    [ -e "/tmp/.X${n}-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    lm_started_xvfb=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return; sleep 0.1; done
  done
  echo "could not start Xvfb" >&2
  return 1
}

# Wine's desktop process inherits the output pipe of the program that first
# needs it and lives until the last program ends; started here, it holds no
# test's pipe.
lm_hold_desktop() {
  wine "$build/tests/wintool.exe" hold </dev/null >/dev/null 2>&1 &
  lm_holder=$!
  for _ in $(seq 100); do
    lm_own_desktop && return
    sleep 0.1
  done
}

# True when this prefix's desktop process runs (other trees run their own).
lm_own_desktop() {
  local p
  for p in $(pgrep -f 'explorer.exe /desktop'); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}

lm_cleanup() {
  if [ -n "${lm_holder:-}" ]; then kill "$lm_holder" 2>/dev/null || true; fi
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$lm_started_xvfb" ]; then kill "$lm_started_xvfb" 2>/dev/null || true; fi
}
