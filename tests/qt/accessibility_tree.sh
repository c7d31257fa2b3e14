#!/usr/bin/env bash
# Runs the program under Xvfb on a private session bus with the accessibility bus beside it,
# Qt joining it as it does for a screen reader, and walks its accessible tree with
# accessibility_tree.py; the program must then end by its Close button, with status 0.
# Skipped when Xvfb, dbus-run-session, at-spi2-core or python3-pyatspi is missing.
# Usage: accessibility_tree.sh <accessibility_probe> <accessibility_tree.py>
set -uo pipefail
probe="$1"
walker="$2"
skipped=77

# Debian's own Python, which python3-pyatspi installs into (not one earlier on PATH).
python=/usr/bin/python3
for program in Xvfb dbus-run-session "$python"; do
    if ! command -v "$program" >/dev/null; then
        echo "SKIPPED: $program is not installed (Debian packages xvfb, dbus, python3)"
        exit "$skipped"
    fi
done
if [ ! -x /usr/libexec/at-spi-bus-launcher ] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIPPED: the accessibility bus is not installed (at-spi2-core, python3-pyatspi)"
    exit "$skipped"
fi

runtime="$(mktemp -d)"
chmod 700 "$runtime"
scratch="$runtime"
source "$(dirname "$0")/x_server.sh"
cleanup() {
    cr_stop_x
    rm -rf "$runtime"
}
trap cleanup EXIT

cr_start_xvfb 1280x1024x24 || exit 1

export DISPLAY="$cr_display"
export XDG_RUNTIME_DIR="$runtime"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# In the session: the program in the background, the walk, then the program's own end.
dbus-run-session -- bash -c '
    "$1" >"$3/probe.log" 2>&1 &
    program=$!
    timeout 120 "$4" "$2"
    walked=$?
    for _ in $(seq 600); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program" 2>/dev/null; then
        echo "FAILED: the program did not end by its Close button"
        kill "$program"
        wait "$program"
        exit 1
    fi
    wait "$program"
    ended=$?
    if [ "$ended" -ne 0 ]; then
        echo "FAILED: the program ended with status $ended:"
        cat "$3/probe.log"
    fi
    [ "$walked" -eq 0 ] && [ "$ended" -eq 0 ]
' accessibility_tree "$probe" "$walker" "$runtime" "$python"
