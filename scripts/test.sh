#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test under Wine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/setup.sh"
lm_build -DLANTERNMOTH_TESTS=ON
lm_wine_desktop
cd "$build"
deaths="$build/wine-signal-deaths.log"
rm -f "$deaths"
status=0
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@" || status=$?
if [ -s "$deaths" ]; then
  echo "Wine died of SIGSEGV and was run again $(wc -l <"$deaths") time(s):"
  sed 's/^/  /' "$deaths"
fi
exit "$status"
