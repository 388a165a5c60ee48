#!/usr/bin/env bash
# Sets up the machine, builds Tarnwick and runs every test (labels unit, gui
# and x11) against a private X server that it starts and stops itself.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

build_tarnwick
trap stop_private_xvfb EXIT
start_private_xvfb 1920x1080x24
echo "test.sh: private X server on $DISPLAY"
status=0
(cd "$build_dir" && ctest --output-on-failure -j 2 --timeout 600) || status=$?
exit $status
