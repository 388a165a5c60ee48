#!/usr/bin/env bash
# Renders the shell's windows, the command forms, the macro editor, the macro list and the recorder's windows under a private Xvfb at both
# screen classes (1920x1080 and 1366x768) into <build>/screenshots, for a person
# to look at.
# Usage: scripts/screenshots.sh [build dir]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build=${1:-$build_dir}
out="$build/screenshots"
trap stop_private_xvfb EXIT
for size in 1920x1080 1366x768; do
    start_private_xvfb "${size}x24"
    QT_QPA_PLATFORM=xcb "$build/tests/shell-screenshots" "$out"
    QT_QPA_PLATFORM=xcb "$build/tests/forms-screenshots" "$out"
    QT_QPA_PLATFORM=xcb "$build/tests/editor-screenshots" "$out"
    QT_QPA_PLATFORM=xcb "$build/tests/recorder-screenshots" "$out"
    QT_QPA_PLATFORM=xcb "$build/tests/library-screenshots" "$out"
    stop_private_xvfb
done
# Every window on a screen scaled by two and on a small screen; these
# programs start their own X server.
for fit in scaled small; do
    TARNWICK_FIT_SHOTS="$out" QT_QPA_PLATFORM=xcb "$build/tests/screenfit_${fit}_x11_test"
done
