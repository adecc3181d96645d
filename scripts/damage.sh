#!/usr/bin/env bash
# Builds, then starts randomly damaged copies of the sample in the pinned
# Wine session and tallies how each ended: scripts/damage.sh [COUNT [FIRST_SEED]].
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/setup.sh"
lm_build -DLANTERNMOTH_TESTS=ON
lm_wine_desktop
LM_BUILD_DIR="$build" LM_SOURCE_DIR="$top" python3 "$top/tests/whole/damage_run.py" "$@"
