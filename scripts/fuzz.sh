#!/usr/bin/env bash
# Runs every fuzz target (or those named) for SECONDS each, default 30, two at
# a time, from the sanitizer build (built first when needed).
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# Each target starts from its seeds in tests/data/fuzz/<target>/ and the
# corpus that earlier runs grew in build-asan/fuzz/corpus/<target>/. An input
# that fails writes build-asan/fuzz/<target>-crash-*; once fixed, it goes
# into tests/data/fuzz/<target>/ so that every build's tests replay it.
# Prints per target the executions, the coverage reached and the failures.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds=${1:-30}
shift || true
# A new target is a program fuzz-<name> of tests/fuzz/CMakeLists.txt with its
# seeds in tests/data/fuzz/<name>/ (and, if it has one, a dictionary
# tests/data/fuzz/<name>.dict); list it here as well.
targets=(tree command settings script)
[ $# -gt 0 ] && targets=("$@")

build_sanitized >/dev/null
work="$asan_build_dir/fuzz"
mkdir -p "$work"

run_target() {
    local target=$1
    local program="$asan_build_dir/tests/fuzz-$target"
    local seeds="$root/tests/data/fuzz/$target"
    local options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1
                   -artifact_prefix="$work/$target-")
    [ -f "$root/tests/data/fuzz/$target.dict" ] && options+=(-dict="$root/tests/data/fuzz/$target.dict")
    mkdir -p "$work/corpus/$target"
    "$program" "${options[@]}" "$work/corpus/$target" "$seeds" >"$work/$target.log" 2>&1
}

summary() {
    local target=$1 status=$2
    local log="$work/$target.log"
    local runs cov ft
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    local verdict=passed
    [ "$status" -ne 0 ] && verdict="FAILED (see $log)"
    echo "fuzz $target: ${runs:-?} executions, coverage ${cov:-?} edges, ${ft:-?} features, corpus $(ls "$work/corpus/$target" | wc -l) inputs: $verdict"
}

echo "fuzz.sh: ${targets[*]} for $seconds s each, two at a time"
status=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
    batch=("${targets[@]:i:2}")
    pids=()
    for target in "${batch[@]}"; do
        run_target "$target" &
        pids+=($!)
    done
    for j in "${!batch[@]}"; do
        s=0
        wait "${pids[$j]}" || s=$?
        summary "${batch[$j]}" "$s"
        [ "$s" -ne 0 ] && status=1
    done
done
exit $status
