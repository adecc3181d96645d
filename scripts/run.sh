#!/usr/bin/env bash
# Sets up the machine, builds, and runs Lanternmoth on the sample character.
# Without a display it runs on Xvfb, saves a screenshot of the desktop and
# ends the program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/setup.sh"
lm_build -DLANTERNMOTH_TESTS=ON
had_display=""
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then had_display=1; fi
trap lm_cleanup EXIT
lm_session
lm_display
lm_prefix
lm_server

program="$build/run"
rm -rf "$program" && mkdir -p "$program"
cp "$build/Source/Lanternmoth.exe" "$build/Preferences/Preferences.exe" "$program/"
cp -r "$top/sample/Data" "$program/Data"

if [ -n "$had_display" ]; then
  echo "Lanternmoth is running; close its main window (or press Ctrl+C) to end it."
  wine "$program/Lanternmoth.exe"
  exit 0
fi

wine "$program/Lanternmoth.exe" &
pid=$!
sleep "${LANTERNMOTH_SHOT_DELAY:-8}"
mkdir -p "$build/screenshots"
shot="$build/screenshots/desktop.png"
import -window root "$shot"
echo "Screenshot of the desktop saved to $shot"
# The main window's title, "ランタンモス_Main_Window", escaped for the helper.
wine "$build/tests/wintool.exe" close '\u30e9\u30f3\u30bf\u30f3\u30e2\u30b9_Main_Window' || true
wait "$pid" || true
