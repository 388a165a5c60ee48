# Shared by run.sh, test.sh and the scripts: locale, package set-up, the
# Release build and the sanitizer build.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build"
asan_build_dir="$root/build-asan"

build_tarnwick() {
    "$root/scripts/setup.sh"
    cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build_dir" -j "$(nproc)"
}

# The first report of AddressSanitizer or UndefinedBehaviorSanitizer ends the
# program with a failure. Leaks are not looked for here: Qt, fontconfig and
# Xlib keep what they allocate until the process ends, and the runner's own
# leaks are measured by bench-soak instead.
sanitizer_environment() {
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0:check_initialization_order=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
}

# The tests and the fuzz targets built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-asan/ (benchmarks left out).
build_sanitized() {
    "$root/scripts/setup.sh"
    sanitizer_environment
    CC=clang CXX=clang++ cmake -S "$root" -B "$asan_build_dir" -DCMAKE_BUILD_TYPE=Release \
        -DTARNWICK_SANITIZE=address,undefined -DTARNWICK_FUZZ=ON -DTARNWICK_BUILD_BENCH=OFF >/dev/null
    cmake --build "$asan_build_dir" -j "$(nproc)"
}

# Starts a private Xvfb on a free display and exports DISPLAY; xvfb_pid names it.
start_private_xvfb() {
    local size=${1:-1920x1080x24}
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    local display
    read -r -t 30 display <"$fifo" || true
    rm -f "$fifo"
    if [ -z "$display" ]; then
        echo "could not start Xvfb" >&2
        return 1
    fi
    export DISPLAY=":$display"
}

stop_private_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}
