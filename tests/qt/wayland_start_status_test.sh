#!/usr/bin/env bash
# Checks that wayland_start.sh fails when the probe fails after naming the right platform, as
# it does when a sanitizer reports at its end. Usage: wayland_start_status_test.sh <platform_probe>
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
skipped=77

failing="$(mktemp -d)"
trap 'rm -rf "$failing"' EXIT
printf '#!/bin/sh\n"%s" "$@"\nexit 23\n' "$1" >"$failing/probe"
chmod +x "$failing/probe"

output="$("$here/wayland_start.sh" "$failing/probe")"
status=$?
if [ "$status" -eq "$skipped" ]; then
    echo "$output"
    exit "$skipped"
fi
if [ "$status" -ne 0 ] && grep -q 'the probe ended with status 23' <<<"$output"; then
    echo "ok: a failing probe fails wayland_start.sh"
    exit 0
fi
echo "FAILED: wayland_start.sh ended with status $status for a probe that fails:"
echo "$output"
exit 1
