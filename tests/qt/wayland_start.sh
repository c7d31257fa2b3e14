#!/usr/bin/env bash
# Starts the desktop host on a Wayland desktop under a headless Weston: without XWayland it
# runs on the wayland platform; with an X server beside it (Xvfb stands in for XWayland) on
# xcb; a platform the user chose wins either way. The programs it starts get the platform the
# user chose, never the one the program chose for itself. Skipped when weston, Xvfb or Qt's
# wayland platform (qt6-wayland) is missing. Usage: wayland_start.sh <platform_probe>
set -uo pipefail
probe="$1"
skipped=77

for program in weston Xvfb; do
    if ! command -v "$program" >/dev/null; then
        echo "SKIPPED: $program is not installed (Debian packages weston and xvfb)"
        exit "$skipped"
    fi
done

# Weston's sockets live in a private runtime folder, so parallel runs cannot meet.
runtime="$(mktemp -d)"
chmod 700 "$runtime"
compositor=""
scratch="$runtime"
source "$(dirname "$0")/x_server.sh"
cleanup() {
    cr_stop_x
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

# Qt's wayland platform leaks a few objects of libwayland-client when it ends; not ours.
printf 'leak:libwayland-client.so\n' >"$runtime/leaks.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$runtime/leaks.supp"
export XDG_RUNTIME_DIR="$runtime"
unset WAYLAND_DISPLAY XDG_SESSION_TYPE DISPLAY QT_QPA_PLATFORM

weston --backend=headless-backend.so --socket=compacting-ratio --no-config \
    >"$runtime/weston.log" 2>&1 &
compositor=$!
cr_await weston "$runtime/weston.log" 30 test -S "$runtime/compacting-ratio" || exit 1

cr_start_xvfb 1280x1024x24 || exit 1
display="$cr_display"

failures=0
# Runs the probe in the environment given and compares the platform it started on, and the
# QT_QPA_PLATFORM of the program it started ("unset" for none); a probe that fails (a
# sanitizer's finding among others) fails the case.
expect_platform() {
    local expected="$1" passed="$2" case="$3"
    shift 3
    local started status seen=""
    rm -f "$runtime/started"
    started="$(env "$@" "$probe" "$runtime/started" 2>"$runtime/probe.log")"
    status=$?
    if grep -q 'Could not find the Qt platform plugin "wayland"' "$runtime/probe.log"; then
        echo "SKIPPED: Qt's wayland platform is not installed (Debian package qt6-wayland)"
        exit "$skipped"
    fi
    cr_wait_until 10 test -s "$runtime/started" && seen="$(cat "$runtime/started")"
    if [ "$status" -ne 0 ]; then
        echo "FAILED: $case: the probe ended with status $status, started on '${started}':"
        cat "$runtime/probe.log"
        failures=$((failures + 1))
    elif [ "$started" = "$expected" ] && [ "$seen" = "$passed" ]; then
        echo "ok: $case: $started, started programs get $seen"
    else
        echo "FAILED: $case: expected $expected and $passed, got '${started}' and '${seen}':"
        cat "$runtime/probe.log"
        failures=$((failures + 1))
    fi
}

wayland=(WAYLAND_DISPLAY=compacting-ratio XDG_SESSION_TYPE=wayland)
expect_platform wayland unset "Wayland without XWayland" "${wayland[@]}"
expect_platform wayland unset "Wayland display alone" WAYLAND_DISPLAY=compacting-ratio
expect_platform xcb unset "Wayland with XWayland" "${wayland[@]}" DISPLAY="$display"
expect_platform wayland wayland "user chose wayland" "${wayland[@]}" DISPLAY="$display" \
    QT_QPA_PLATFORM=wayland
expect_platform offscreen offscreen "user chose offscreen" "${wayland[@]}" DISPLAY="$display" \
    QT_QPA_PLATFORM=offscreen
expect_platform xcb unset "X11 session" XDG_SESSION_TYPE=x11 DISPLAY="$display"
exit $((failures > 0))
