# Sourced by the tests that run on an X server of their own: Xvfb, and the openbox window
# manager on it, each waited for until it serves, however long that takes within a bound.
# The caller names a private folder in $scratch for their logs and the display number.

# Waits until the command succeeds, for at most so many seconds; fails after them.
cr_wait_until() {
    local limit=$((SECONDS + $1))
    shift
    until "$@"; do
        if ((SECONDS >= limit)); then
            return 1
        fi
        sleep 0.1
    done
}

# Waits until a server just started is ready, as the command tells, for at most so many
# seconds; shows the server's log when it is not. Usage: cr_await NAME LOG SECONDS COMMAND...
cr_await() {
    local name="$1" log="$2" seconds="$3"
    shift 3
    if ! cr_wait_until "$seconds" "$@"; then
        echo "FAILED: $name did not start:"
        cat "$log"
        return 1
    fi
}

cr_xserver=""
cr_manager=""
cr_display=""

# Starts Xvfb with one screen ("1280x1024x24") and sets cr_display once it accepts clients:
# it writes its display number then.
cr_start_xvfb() {
    rm -f "$scratch/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "$1" 3>"$scratch/display" \
        >"$scratch/xvfb.log" 2>&1 &
    cr_xserver=$!
    cr_await Xvfb "$scratch/xvfb.log" 30 test -s "$scratch/display" || return 1
    cr_display=":$(cat "$scratch/display")"
}

# Whether a window manager has said that it runs: its check window on the root window.
cr_manager_runs() {
    xprop -display "$cr_display" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts openbox on the X server and waits until it manages the screen.
cr_start_openbox() {
    DISPLAY="$cr_display" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    cr_manager=$!
    cr_await openbox "$scratch/openbox.log" 60 cr_manager_runs
}

# Ends the window manager and the X server that were started.
cr_stop_x() {
    local pid
    for pid in $cr_manager $cr_xserver; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    cr_manager=""
    cr_xserver=""
}
