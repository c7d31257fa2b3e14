#!/usr/bin/env bash
# Runs checks_placement_tests on real X servers with the openbox window manager: at 1280x1024,
# at 1920x1080, and at 2560x1600 with Qt's scale factor 2. Xvfb, openbox, xprop and xdotool
# come with the test packages (scripts/packages.sh); without them the test fails.
# Usage: checks_placement.sh <checks_placement_tests>
set -uo pipefail
tests="$1"
for program in Xvfb openbox xprop xdotool; do
    if ! command -v "$program" >/dev/null; then
        echo "FAILED: $program is not installed (Debian packages xvfb, openbox, x11-utils, xdotool)"
        exit 1
    fi
done

scratch="$(mktemp -d)"
chmod 700 "$scratch"
source "$(dirname "$0")/x_server.sh"
cleanup() {
    cr_stop_x
    rm -rf "$scratch"
}
trap cleanup EXIT

# Qt's xcb platform leaks a buffer of libdbus when it ends; not ours.
printf 'leak:libdbus-1.so\n' >"$scratch/leaks.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$scratch/leaks.supp"

# One screen: Xvfb, openbox on it, then the tests with the given environment.
run_on() {
    local size="$1"
    shift
    cr_start_xvfb "${size}x24" && cr_start_openbox || return 1
    echo "== $size $*"
    env -u WAYLAND_DISPLAY DISPLAY="$cr_display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch" \
        "$@" timeout 120 "$tests"
    local status=$?
    cr_stop_x
    return "$status"
}

failed=0
run_on 1280x1024 || failed=1
run_on 1920x1080 || failed=1
run_on 2560x1600 QT_SCALE_FACTOR=2 || failed=1
exit "$failed"
