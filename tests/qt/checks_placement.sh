#!/usr/bin/env bash
# Runs checks_placement_tests on real X servers with the openbox window manager: at 1280x1024,
# at 1920x1080, and at 2560x1600 with Qt's scale factor 2. Xvfb and openbox come with the test
# packages (scripts/packages.sh); without them the test fails.
# Usage: checks_placement.sh <checks_placement_tests>
set -uo pipefail
tests="$1"
for program in Xvfb openbox; do
    if ! command -v "$program" >/dev/null; then
        echo "FAILED: $program is not installed (Debian packages xvfb, openbox)"
        exit 1
    fi
done

scratch="$(mktemp -d)"
chmod 700 "$scratch"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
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
    rm -f "$scratch/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$scratch/display" \
        >"$scratch/xvfb.log" 2>&1 &
    local xserver=$!
    pids+=("$xserver")
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$scratch/display" ]; then
        echo "FAILED: Xvfb did not start:"
        cat "$scratch/xvfb.log"
        return 1
    fi
    local display=":$(cat "$scratch/display")"
    DISPLAY="$display" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    local manager=$!
    pids+=("$manager")
    sleep 1
    echo "== $size $*"
    env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch" \
        "$@" timeout 120 "$tests"
    local status=$?
    kill "$manager" "$xserver" 2>/dev/null
    wait "$manager" "$xserver" 2>/dev/null
    return "$status"
}

failed=0
run_on 1280x1024 || failed=1
run_on 1920x1080 || failed=1
run_on 2560x1600 QT_SCALE_FACTOR=2 || failed=1
exit "$failed"
