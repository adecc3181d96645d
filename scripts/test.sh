#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test under Wine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/setup.sh"
lm_build -DLANTERNMOTH_TESTS=ON
trap lm_cleanup EXIT
lm_display
lm_prefix
# A persistent server makes each Wine start cheap.
wineserver -p
lm_hold_desktop
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
