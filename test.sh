#!/usr/bin/env bash
# Sets up the machine, builds Tarnwick and runs every test (labels unit, gui
# and x11) against a private X server that it starts and stops itself: first
# the Release build, then the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target for a short while.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

build_tarnwick
build_sanitized
trap stop_private_xvfb EXIT
start_private_xvfb 1920x1080x24
echo "test.sh: private X server on $DISPLAY"
status=0
(cd "$build_dir" && ctest --output-on-failure -j 2 --timeout 600) || status=$?
echo "test.sh: the tests again, under AddressSanitizer and UndefinedBehaviorSanitizer"
(sanitizer_environment && cd "$asan_build_dir" && ctest --output-on-failure -j 2 --timeout 900) || status=$?
"$root/scripts/fuzz.sh" "${TARNWICK_FUZZ_SECONDS:-30}" || status=$?
exit $status
