#!/usr/bin/env bash
# build_package.sh CMAKE CPACK GENERATOR SOURCE_DIR BUILD_DIR new|existing: builds the program
# optimised and without tests in BUILD_DIR, as scripts/package.sh does ("new"), or brings the
# Release build already configured there up to date ("existing"), and packs its Debian package.
set -euo pipefail
cmake="$1" cpack="$2" generator="$3" source="$4" build="$5" configure="$6"

if [ "$configure" = new ]; then
    "$cmake" -S "$source" -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=Release -DCR_TESTS=OFF \
        >/dev/null
elif ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt"; then
    echo "$build is not a configured Release build" >&2
    exit 1
fi
"$cmake" --build "$build" >/dev/null
rm -f "$build"/compacting-ratio_*.deb
(cd "$build" && "$cpack" >/dev/null)
