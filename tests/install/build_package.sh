#!/usr/bin/env bash
# build_package.sh CMAKE CPACK GENERATOR SOURCE_DIR BUILD_DIR: builds the program optimised and
# without tests in BUILD_DIR, as scripts/package.sh does, and packs its Debian package there.
set -euo pipefail
cmake="$1" cpack="$2" generator="$3" source="$4" build="$5"

"$cmake" -S "$source" -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=Release -DCR_TESTS=OFF \
    >/dev/null
"$cmake" --build "$build" >/dev/null
rm -f "$build"/compacting-ratio_*.deb
(cd "$build" && "$cpack" >/dev/null)
