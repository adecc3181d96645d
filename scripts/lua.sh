#!/usr/bin/env bash
# Builds Lua 5.4 from Debian's source with the project's toolchain, as the
# script benchmark's reference (never part of the programs). Cached: when the
# library is there it only returns.
set -euo pipefail

cache="${LANTERNMOTH_CACHE:-$HOME/.cache/lanternmoth}"
prefix="$cache/lua-i686"
[ -f "$prefix/lib/liblua5.4.a" ] && exit 0

source "$(dirname "${BASH_SOURCE[0]}")/debian_source.sh"
lua_src="$(lm_source_dir lua5.4)src"

# The library without the stand-alone interpreter and compiler.
objects="$cache/lua-build"
rm -rf "$objects" && mkdir -p "$objects" "$prefix/lib" "$prefix/include"
ls "$lua_src"/*.c | grep -v -e '/lua\.c$' -e '/luac\.c$' |
  xargs -P 8 -I{} sh -c 'i686-w64-mingw32-gcc-posix -O2 -DLUA_COMPAT_5_3 -c "$1" -o "$2/$(basename "$1" .c).o"' _ {} "$objects"
i686-w64-mingw32-ar rcs "$prefix/lib/liblua5.4.a.part" "$objects"/*.o
cp "$lua_src"/lua.h "$lua_src"/luaconf.h "$lua_src"/lualib.h "$lua_src"/lauxlib.h "$lua_src"/lua.hpp "$prefix/include/"
mv "$prefix/lib/liblua5.4.a.part" "$prefix/lib/liblua5.4.a"
echo "lua: built ($prefix)"
