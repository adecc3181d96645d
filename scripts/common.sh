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

# Every Wine process these scripts start (server, desktop, programs, helpers)
# runs in the session of the program's users, Japanese in UTF-8, whatever
# locale the caller's shell holds. Wine takes only two things from the C
# library's locale: its name, which gives the Windows locale (code page 932),
# and its character set, which decodes arguments and file names. A machine
# that never generated ja_JP.UTF-8 would give ASCII and English instead, so
# the build tree keeps the C library's own C.UTF-8 under that name.
lm_session() {
  local locales="$build/locale"
  if [ ! -d "$locales/ja_JP.UTF-8" ]; then
    mkdir -p "$locales"
    cp -r /usr/lib/locale/C.utf8 "$locales/ja_JP.UTF-8"
  fi
  local v
  for v in $(compgen -e); do
    case "$v" in LC_*|LANGUAGE) unset "$v" ;; esac
  done
  export LANG=ja_JP.UTF-8 LOCPATH="$locales"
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

# This prefix's own server, started in the session: one left by an earlier
# run would keep the locale it was started with. Kept alive, it makes each
# Wine start cheap.
lm_server() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -p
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

# The whole Wine side of a run, ended with the script: the session, a
# display, the prefix, its server and its desktop.
lm_wine_desktop() {
  trap lm_cleanup EXIT
  lm_session
  lm_display
  lm_prefix
  lm_server
  lm_hold_desktop
}

lm_cleanup() {
  if [ -n "${lm_holder:-}" ]; then kill "$lm_holder" 2>/dev/null || true; fi
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$lm_started_xvfb" ]; then kill "$lm_started_xvfb" 2>/dev/null || true; fi
}
