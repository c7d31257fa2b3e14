#!/usr/bin/env bash
# check_install.sh CMAKE BUILD_DIR VERSION ID: installs the build into a temporary prefix and
# checks what the desktop reads there: every file is in its place, the desktop entry, metainfo,
# icons and MIME type are valid and name each other, the metainfo's screenshots are installed,
# the user guide is whole, and the metainfo and changelog name VERSION.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/installed_files.sh"
cmake="$1" build="$2" version="$3" id="$4"

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# xpath FILE EXPRESSION: the expression's text; the files' namespaces are matched by local name.
xpath() {
    xmllint --xpath "$2" "$1" 2>/dev/null || true
}

while read -r file; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done < <(cr_installed_files "$id")
[ -x "$prefix/bin/compacting-ratio" ] || fail "the program is not executable"

desktop="$prefix/share/applications/$id.desktop"
report="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
# A key of the entry's main group, or of the group given second ("Desktop Action checks").
entry() {
    group="${2:-Desktop Entry}"
    sed -n "/^\[$group\]/,/^\[/ s/^$1=//p" "$desktop"
}
[ "$(entry Icon)" = "$id" ] || fail "the desktop entry's icon is not $id"
[ -x "$prefix/bin/$(entry Exec | cut -d' ' -f1)" ] || fail "the desktop entry starts no installed program"
[ "$(entry Actions)" = "checks;" ] || fail "the desktop entry offers no action checks"
[ "$(entry Name "Desktop Action checks")" = "Conductor checks" ] ||
    fail "the action checks is not called Conductor checks"
[ "$(entry Exec "Desktop Action checks")" = "compacting-ratio --checks" ] ||
    fail "the action checks does not start compacting-ratio --checks"

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
report="$(appstreamcli validate --no-net "$metainfo" 2>&1)" || fail "appstreamcli validate: $report"
[ "$(xpath "$metainfo" 'string(/component/id)')" = "$id" ] || fail "the metainfo's id is not $id"
[ "$(xpath "$metainfo" 'string(/component/launchable)')" = "$id.desktop" ] ||
    fail "the metainfo launches no $id.desktop"
[ "$(xpath "$metainfo" 'string(/component/releases/release[1]/@version)')" = "$version" ] ||
    fail "the metainfo's newest release is not $version"

# png_size FILE: the width and height of a PNG picture from its header chunk, as 32-bit
# big-endian numbers after the signature; fails when the file has no PNG signature.
png_size() {
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || return 1
    od -An -j16 -N8 -tu1 "$1" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

# Each screenshot the metainfo names is installed under its file name, a picture of a window.
# (Software centres load them from the web address; the installed copies are the same files.)
screenshots="$prefix/share/compacting-ratio/screenshots"
named="$(xpath "$metainfo" "//screenshot/image/text()" | sed 's|.*/||' | sort)"
[ "$(wc -l <<<"$named")" -ge 3 ] || fail "the metainfo names fewer than three screenshots: $named"
[ "$named" = "$(ls "$screenshots" | sort)" ] ||
    fail "the metainfo's screenshots ($named) are not those installed ($(ls "$screenshots"))"
while read -r name; do
    dimensions="$(png_size "$screenshots/$name")" || fail "no PNG: $name"
    read -r width height <<<"$dimensions"
    [ "$width" -ge 200 ] && [ "$height" -ge 100 ] || fail "$name is $width x $height pixels"
done <<<"$named"

xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the SVG icon does not parse"
[ "$(xpath "$prefix/share/icons/hicolor/scalable/apps/$id.svg" 'local-name(/*)')" = svg ] ||
    fail "the SVG icon is no SVG picture"
for size in 16 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
    dimensions="$(png_size "$png")" || fail "no PNG: $png"
    read -r width height <<<"$dimensions"
    [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height pixels"
done

mime="$prefix/share/mime/packages/$id.xml"
xmllint --noout "$mime" || fail "the MIME package does not parse"
type="$(xpath "$mime" "string(//*[local-name()='mime-type']/@type)")"
[ "$(entry MimeType)" = "$type;" ] || fail "the desktop entry opens no $type files"
[ "$(xpath "$metainfo" 'string(/component/provides/mediatype)')" = "$type" ] ||
    fail "the metainfo provides no $type"
# The desktop's own MIME database, built from the package, must know both extensions.
report="$(update-mime-database "$prefix/share/mime" 2>&1)" || fail "update-mime-database: $report"
grep -qx "50:$type:\*\.CRC:cs" "$prefix/share/mime/globs2" || fail "no case-sensitive *.CRC glob"
grep -qx "50:$type:\*\.crc" "$prefix/share/mime/globs2" || fail "no *.crc glob in any case"

# Each man page formats without a warning, and names the program it describes.
for page in compacting-ratio crcalc; do
    manual="$prefix/share/man/man1/$page.1.gz"
    report="$(gzip -dc "$manual" | groff -man -ww -z -Tutf8 2>&1)" || fail "groff fails on $page.1"
    [ -z "$report" ] || fail "groff warns on $page.1: $report"
    gzip -dc "$manual" | grep -qF "$page \\- " || fail "$page.1 does not name $page"
done

# The user guide: a PDF whose fonts are all embedded and an HTML file that needs no other file.
# The program finds it beside its own folder, with no path of the build tree in the binary.
guide="$prefix/share/compacting-ratio/user-guide"
pdfinfo "$guide.pdf" >/dev/null 2>&1 || fail "user-guide.pdf is not a PDF"
fonts="$(pdffonts "$guide.pdf" | tail -n +3)"
[ -n "$fonts" ] || fail "user-guide.pdf holds no font"
! awk '{ if ($(NF-4) != "yes") bad = 1 } END { exit !bad }' <<<"$fonts" ||
    fail "user-guide.pdf has a font that is not embedded: $fonts"
! grep -q 'src="[^d]' "$guide.html" || fail "user-guide.html refers to another file"
grep -q 'src="data:image/png;base64,' "$guide.html" || fail "user-guide.html has no picture"
! grep -qaF "$build/share" "$prefix/bin/compacting-ratio" ||
    fail "the installed program names the build tree's data folder"

changelog="$prefix/share/doc/compacting-ratio/changelog.gz"
[ "$(gzip -dc "$changelog" | head -n 1 | cut -d' ' -f1,2)" = "compacting-ratio ($version)" ] ||
    fail "the changelog's newest entry is not $version"
# The program tells the same version and its usage; it reads its arguments before it needs a
# display.
[ "$("$prefix/bin/compacting-ratio" --version)" = "compacting-ratio $version" ] ||
    fail "the installed program does not say it is $version"
[ "$("$prefix/bin/compacting-ratio" -h | head -n 1)" = "Usage: compacting-ratio [--checks] [--] [FILE]" ] ||
    fail "the installed program does not explain itself on -h"
echo "The installed tree is complete and valid."
