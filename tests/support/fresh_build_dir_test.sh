#!/usr/bin/env bash
# scripts/fresh-build-dir: a build folder configured for another source folder
# is removed; one configured here, or none at all, is left alone.
set -euo pipefail
script="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p other/build here/build
printf 'CMAKE_HOME_DIRECTORY:INTERNAL=%s\n' "$work/elsewhere" > other/build/CMakeCache.txt
touch other/build/stale.o
(cd other && "$script" build 2>/dev/null)
[ ! -e other/build ] || { echo "a cache made elsewhere was kept"; exit 1; }
printf 'CMAKE_HOME_DIRECTORY:INTERNAL=%s\n' "$work/here" > here/build/CMakeCache.txt
(cd here && "$script" build)
[ -f here/build/CMakeCache.txt ] || { echo "a cache made here was removed"; exit 1; }
(cd here && "$script" no-such-build)
echo ok
