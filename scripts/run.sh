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
lm_display
lm_prefix

program="$build/run"
rm -rf "$program" && mkdir -p "$program"
cp "$build/Source/Lanternmoth.exe" "$build/Preferences/Preferences.exe" "$program/"
cp -r "$top/sample/Data" "$program/Data"

export LANG=ja_JP.UTF-8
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
LANG=C.UTF-8 wine "$build/tests/wintool.exe" close "ランタンモス_Main_Window" || true
wait "$pid" || true
