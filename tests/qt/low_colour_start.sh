#!/usr/bin/env bash
# Starts the desktop program on an X server of 256 colours (Xvfb at depth 8), where Qt draws
# nothing: it must end at once with one line on standard error and a status of 1, not crash
# while a field is painted. Skipped when Xvfb is missing (Debian package xvfb).
# Usage: low_colour_start.sh <compacting-ratio>
set -uo pipefail
program="$1"
skipped=77

if ! command -v Xvfb >/dev/null; then
    echo "SKIPPED: Xvfb is not installed (Debian package xvfb)"
    exit "$skipped"
fi

scratch="$(mktemp -d)"
chmod 700 "$scratch"
source "$(dirname "$0")/x_server.sh"
cleanup() {
    cr_stop_x
    rm -rf "$scratch"
}
trap cleanup EXIT

cr_start_xvfb 1024x768x8 || exit 1

# A program that did start would keep running: the timeout ends it as a failure.
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY="$cr_display" \
    XDG_RUNTIME_DIR="$scratch" timeout 30 "$program" >"$scratch/out" 2>"$scratch/err" || status=$?
expected="compacting-ratio: this display has 256 colours; Compacting Ratio needs at least 16-bit colour"
if [ "$status" -eq 1 ] && [ "$(cat "$scratch/err")" = "$expected" ] && [ ! -s "$scratch/out" ]; then
    echo "ok: $expected"
    exit 0
fi
echo "FAILED: status $status (expected 1), standard error:"
cat "$scratch/err"
exit 1
