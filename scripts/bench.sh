#!/usr/bin/env bash
# Builds the benchmarks and runs them under Wine (all, or those named).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/setup.sh"
"$top/scripts/lua.sh"
lm_build -DLANTERNMOTH_BENCH=ON
lm_wine_desktop
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in "$top"/bench/*.cpp; do [ -e "$f" ] && names+=("$(basename "$f" .cpp)"); done
fi
for n in "${names[@]}"; do
  echo "== bench_$n"
  "$build/winerun" "$build/bench/bench_$n.exe"
done
