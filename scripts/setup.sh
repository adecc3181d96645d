#!/usr/bin/env bash
# Installs everything the build and the tests need on Debian 12 (run as root).
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${LANTERNMOTH_CACHE:-$HOME/.cache/lanternmoth}"
mkdir -p "$cache"

need_pkgs=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

packages=(g++-mingw-w64-i686-posix mingw-w64-i686-dev libz-mingw-w64-dev
          wine wine32:i386 wine64 xvfb xdotool imagemagick fonts-ipafont-gothic
          cmake ninja-build googletest dpkg-dev x11-utils python3)
for p in "${packages[@]}"; do have "$p" || need_pkgs+=("$p"); done

if [ ${#need_pkgs[@]} -gt 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${need_pkgs[@]}" >/dev/null
fi

# libpng has no mingw package: build Debian's source with the same toolchain.
png_prefix="$cache/libpng-i686"
if [ ! -f "$png_prefix/lib/libpng16.a" ] && [ ! -f "$png_prefix/lib/libpng.a" ]; then
  src_list=/etc/apt/sources.list.d/lanternmoth-src.sources
  if [ ! -f "$src_list" ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$src_list"
    apt-get update -qq
  fi
  mkdir -p "$cache/src" && cd "$cache/src"
  if ! ls -d libpng1.6-*/ >/dev/null 2>&1; then
    apt-get source -qq libpng1.6/bookworm >/dev/null
  fi
  png_src="$(ls -d "$cache"/src/libpng1.6-*/ | head -n1)"
  cmake -S "$png_src" -B "$cache/libpng-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$png_prefix" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY=/usr/i686-w64-mingw32/lib/libz.a \
    -DZLIB_INCLUDE_DIR=/usr/i686-w64-mingw32/include >/dev/null
  cmake --build "$cache/libpng-build" --target install >/dev/null
fi
echo "setup: ready (cache $cache)"
