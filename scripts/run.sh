#!/usr/bin/env bash
# Builds the calculator (optimised) and starts it on the desktop.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"

cr_ensure_packages "${CR_BUILD_PACKAGES[@]}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No desktop display is available (DISPLAY and WAYLAND_DISPLAY are not set): start it from a desktop session." >&2
    exit 1
fi

echo "Building Compacting Ratio in build/release ..."
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCR_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target compacting-ratio
echo "Starting Compacting Ratio."
exec "$root/build/release/app/compacting-ratio"
