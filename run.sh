#!/usr/bin/env bash
# Sets up the machine, builds Tarnwick (Release) and starts it. Without a
# display it starts a private Xvfb and runs the program there.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

build_tarnwick
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    trap stop_private_xvfb EXIT
    start_private_xvfb 1920x1080x24
    echo "run.sh: no display found; Tarnwick runs on a private Xvfb at $DISPLAY (invisible; use a screenshot tool such as 'xwd -root' to look at it)"
fi
status=0
"$build_dir/bin/tarnwick" "$@" || status=$?
exit $status
