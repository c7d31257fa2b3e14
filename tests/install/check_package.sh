#!/usr/bin/env bash
# check_package.sh DEB VERSION ID: checks the Debian package DEB: its name, control fields and
# library dependencies, that it holds every installed file under /usr with Debian's owners and
# permissions, and that lintian finds no error in it. Prints lintian's report.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/installed_files.sh"
deb="$1" version="$2" id="$3"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = compacting-ratio ] || fail "the package is not named compacting-ratio"
[ "$(field Version)" = "$version" ] || fail "the package's version is not $version"
[ "$(basename "$deb")" = "compacting-ratio_${version}_$(field Architecture).deb" ] ||
    fail "the file is not named compacting-ratio_<version>_<architecture>.deb"
# The names of the packages depended on, one a line, without their versions.
depends="$(field Depends | tr ',' '\n' | awk '{ print $1 }')"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6; do
    grep -Fqx "$library" <<<"$depends" || fail "the package does not depend on $library"
done

contents="$(dpkg-deb -c "$deb")"
while read -r file; do
    mode="-rw-r--r--"
    [[ "$file" != bin/* ]] || mode="-rwxr-xr-x"
    grep -Eq "^$mode root/root .* \./usr/$file$" <<<"$contents" ||
        fail "not packed as $mode root/root: /usr/$file"
done < <(cr_installed_files "$id")
if grep -v '^drwxr-xr-x root/root ' <<<"$contents" | grep -q '^d'; then
    fail "a folder in the package is not drwxr-xr-x root/root"
fi

# Lintian fails on its own errors and on errors in the package; its findings are on standard
# output, its own trouble (and its remark on being run as root) on standard error.
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT
status=0
report="$(lintian "$deb" 2>"$errors")" || status=$?
echo "${report:-lintian: no findings}"
if grep -q '^E: ' <<<"$report"; then
    fail "lintian reports errors"
fi
if grep -q ' no-manual-page ' <<<"$report"; then
    fail "lintian finds a program without a man page"
fi
[ "$status" -eq 0 ] || fail "lintian failed: $(grep -v 'running with root privileges' "$errors")"
echo "The package is complete and lintian finds no error."
