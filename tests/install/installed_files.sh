#!/usr/bin/env bash
# cr_installed_files ID: the files an install of the program holds, relative to its prefix.
# Sourced by the checks of the installed tree and of the Debian package.

cr_installed_files() {
    local id="$1" size screenshot
    echo "bin/compacting-ratio"
    echo "bin/crcalc"
    echo "share/man/man1/compacting-ratio.1.gz"
    echo "share/man/man1/crcalc.1.gz"
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    echo "share/mime/packages/$id.xml"
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    for size in 16 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x$size/apps/$id.png"
    done
    echo "share/compacting-ratio/user-guide.pdf"
    echo "share/compacting-ratio/user-guide.html"
    for screenshot in calculation conductor-checks planner-dialog; do
        echo "share/compacting-ratio/screenshots/$screenshot.png"
    done
    echo "share/doc/compacting-ratio/README.md"
    echo "share/doc/compacting-ratio/copyright"
    echo "share/doc/compacting-ratio/changelog.gz"
}
