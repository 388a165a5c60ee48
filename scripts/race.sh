#!/usr/bin/env bash
# The race check: the tests that run threads (hooks and their delivery, the
# runner and its stop, the clicking workers, held-input release, the pickers,
# tarnwick-run), built with clang under ThreadSanitizer in build-tsan/ and run
# on the simulated desktop and on a private Xvfb. The first report fails the
# run; tests/tsan.supp says what is not ours and why.
#
# Debian's Qt 5 is not instrumented, and its QMutex, QSemaphore and
# QThread::wait synchronise through futexes that ThreadSanitizer cannot see:
# what only they order (a worker's results read after wait(), a blocking
# queued call to the user-interface thread) is reported as a race. With
# TARNWICK_RACE_ALL=1 every test runs on without halting and each process
# leaves its reports in build-tsan/race/ to be sorted.
#
#   scripts/race.sh [ctest arguments, for example -R RunnerStop]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

tsan_build_dir="$root/build-tsan"
targets=(globalhooks_test input_test engine_test clicking_test pickers_test
         input_x11_test x11hooks_test x11pickers_test clickinge2e_test tarnwickrun_x11_test)

"$root/scripts/setup.sh"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$root/tests/tsan.supp"
if [ "${TARNWICK_RACE_ALL:-0}" = 1 ]; then
    rm -rf "$tsan_build_dir/race"
    mkdir -p "$tsan_build_dir/race"
    TSAN_OPTIONS="halt_on_error=0 second_deadlock_stack=1 suppressions=$root/tests/tsan.supp log_path=$tsan_build_dir/race/report"
fi
CC=clang CXX=clang++ cmake -S "$root" -B "$tsan_build_dir" -DCMAKE_BUILD_TYPE=Release \
    -DTARNWICK_SANITIZE=thread -DTARNWICK_BUILD_BENCH=OFF >/dev/null
cmake --build "$tsan_build_dir" -j "$(nproc)" --target "${targets[@]}"

trap stop_private_xvfb EXIT
start_private_xvfb 1920x1080x24
# Only the programs above are built; ctest names the others *_NOT_BUILT.
cd "$tsan_build_dir" && ctest --output-on-failure -j 2 --timeout 900 -E '_NOT_BUILT$' "$@"
