# Shared by setup.sh and lua.sh: the folder of one of Debian's source
# packages in the cache ($cache), fetched when it is not there yet.
# Each is fetched into a scratch folder and moved into place whole, so that
# a fetch cut short is fetched again by the next run.
lm_source_dir() {
  local src_list=/etc/apt/sources.list.d/lanternmoth-src.sources
  if [ ! -f "$src_list" ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$src_list"
    if ! apt-get update -qq; then
      rm -f "$src_list"
      echo "setup: apt-get update failed for Debian's source packages" >&2
      return 1
    fi
  fi
  mkdir -p "$cache/src"
  if ! ls "$cache/src/$1"-*/debian/changelog >/dev/null 2>&1; then
    local scratch="$cache/src/.fetch-$1"
    rm -rf "$scratch" "$cache/src/$1"-*/ && mkdir -p "$scratch"
    if ! (cd "$scratch" && apt-get source -qq "$1/bookworm" >/dev/null) ||
       ! ls "$scratch/$1"-*/debian/changelog >/dev/null 2>&1; then
      rm -rf "$scratch"
      echo "setup: could not fetch Debian's source package $1/bookworm (apt-get source failed; is the archive reachable?)" >&2
      return 1
    fi
    mv "$scratch"/* "$cache/src/" && rm -rf "$scratch"
  fi
  ls -d "$cache/src/$1"-*/ | head -n1
}
