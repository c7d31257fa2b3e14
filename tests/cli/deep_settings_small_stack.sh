#!/usr/bin/env bash
# A settings file nested 32,700 levels deep, under a stack of 1 MiB: crcalc conductor and the
# desktop program's --sheet refuse it as damaged, each with its one line, and neither runs out
# of stack on the way.
# Usage: deep_settings_small_stack.sh <crcalc> <compacting-ratio>
set -uo pipefail
crcalc="$1"
program="$2"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1

# Die 1 of 10 mm bore with 12 wires of 2.5 mm; the other 31 fields empty.
{
    printf 'NDIES: 1\r\n10\r\n2.5\r\n12\r\n'
    for _ in $(seq 31); do printf '\r\n'; done
} >Deep.CRC
{
    printf '{"format":1,"x":'
    head -c 32700 /dev/zero | tr '\0' '['
    head -c 32700 /dev/zero | tr '\0' ']'
    printf '}'
} >Deep.CRC.conductor

damaged="Deep.CRC.conductor: the conductor settings are damaged (nested deeper than 64 levels)"
export QT_QPA_PLATFORM=offscreen
failed=0
# Runs a command under the small stack; its status must be an ordinary one, and its standard
# error must hold the damage line.
check() {
    local name="$1"
    shift
    (ulimit -s 1024 && exec "$@") >"$name.out" 2>"$name.err"
    local status=$?
    if [ "$status" -ge 128 ]; then
        echo "FAIL: $name ended by signal $((status - 128))"
        cat "$name.err"
        failed=1
    elif ! grep -qF "$damaged" "$name.err"; then
        echo "FAIL: $name (status $status) did not refuse the file as damaged:"
        head -c 2000 "$name.err"
        failed=1
    fi
}

check conductor "$crcalc" conductor Deep.CRC
check sheet "$program" --sheet Deep.CRC -o Deep.pdf
exit "$failed"
