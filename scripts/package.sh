#!/usr/bin/env bash
# Builds the Debian package of the calculator: an optimised build in build/package, packed by
# CPack into build/package/compacting-ratio_<version>_<arch>.deb, whose path it prints last.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"

# dpkg-dev brings dpkg-shlibdeps, which finds the package's library dependencies.
cr_ensure_packages "${CR_BUILD_PACKAGES[@]}" dpkg-dev

build="$root/build/package"
echo "Building Compacting Ratio in build/package ..."
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCR_TESTS=OFF >/dev/null
cmake --build "$build"
echo "Packing the Debian package ..."
# Only the new package is left, so the name printed is its.
rm -f "$build"/compacting-ratio_*.deb
(cd "$build" && cpack >/dev/null)
echo "$build"/compacting-ratio_*.deb
