#!/usr/bin/env bash
# Installs everything the build and the tests need on Debian 12 (run as root).
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${LANTERNMOTH_CACHE:-$HOME/.cache/lanternmoth}"
mkdir -p "$cache"
# Builds of several trees may set up at once: one at a time on a cache.
exec 9>"$cache/.setup.lock"
flock 9

need_pkgs=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

packages=(g++-mingw-w64-i686-posix mingw-w64-i686-dev libz-mingw-w64-dev
          wine wine32:i386 wine64 xvfb xdotool imagemagick fonts-ipafont-gothic
          cmake ninja-build make googletest dpkg-dev x11-utils python3)
for p in "${packages[@]}"; do have "$p" || need_pkgs+=("$p"); done

if [ ${#need_pkgs[@]} -gt 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${need_pkgs[@]}" >/dev/null
fi

source "$here/scripts/debian_source.sh"

# libpng: built with the same toolchain.
png_prefix="$cache/libpng-i686"
if [ ! -f "$png_prefix/lib/libpng16.a" ] && [ ! -f "$png_prefix/lib/libpng.a" ]; then
  png_src="$(lm_source_dir libpng1.6)"
  cmake -S "$png_src" -B "$cache/libpng-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$png_prefix" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY=/usr/i686-w64-mingw32/lib/libz.a \
    -DZLIB_INCLUDE_DIR=/usr/i686-w64-mingw32/include >/dev/null
  cmake --build "$cache/libpng-build" --target install >/dev/null
fi

# libdeflate reads package entries: its own Makefile, built out of a copy of
# the source so that the unpacked source stays as Debian gave it.
deflate_prefix="$cache/libdeflate-i686"
if [ ! -f "$deflate_prefix/lib/libdeflatestatic.lib" ]; then
  deflate_src="$(lm_source_dir libdeflate)"
  rm -rf "$cache/libdeflate-build"
  cp -r "$deflate_src" "$cache/libdeflate-build"
  make -C "$cache/libdeflate-build" -j 8 CC=i686-w64-mingw32-gcc-posix AR=i686-w64-mingw32-ar \
    libdeflatestatic.lib >/dev/null
  install -D -m644 "$cache/libdeflate-build/libdeflate.h" "$deflate_prefix/include/libdeflate.h"
  install -D -m644 "$cache/libdeflate-build/libdeflatestatic.lib" "$deflate_prefix/lib/libdeflatestatic.lib"
fi
echo "setup: ready (cache $cache)"
