#!/usr/bin/env bash
# Renders the PNG icons beside the SVG again after the SVG changed: one square PNG for each
# size the desktop's icon theme asks for. The PNGs are kept in the repository, so building
# needs no SVG renderer.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../scripts/packages.sh"

cr_ensure_packages librsvg2-bin
id=io.github.quorvanta.CompactingRatio
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$here/$id.svg" -o "$here/$id-$size.png"
done
