#!/usr/bin/env bash
# The program's start-up time: from the start of the process to the first
# paint of its main window with the caption that the start-up sequence gives
# it (the splash window is up then, so its own wait is not counted), against
# a minimal Qt program that shows a maximised main window with a menu bar.
# Both run in turn, RUNS times each after one warm-up run; the script prints
# the medians (and the fastest and slowest runs) and the ratio of the medians.
#   bench/start_time.sh BUILD_DIR [RUNS]
# Runs on DISPLAY when it is set, else on an Xvfb of its own at :96
# (1280 x 1024). The program folder is copied to a scratch folder first, so
# the runs change neither it nor the user's registry and desktop files.
set -euo pipefail
. "$(dirname "$0")/scratch_run.sh"
take_build "[RUNS]" "start_probe start_baseline" "$@"
runs=${2:-21}

prepare_scratch_run start start_probe 96

# One run: the milliseconds from just before the start to the first paint.
run() {
    local start=$EPOCHREALTIME painted
    painted=$(timeout 20 "$@" 2>>"$scratch/stderr") || {
        echo "$0: $1 did not paint (exit $?); its messages:" >&2
        cat "$scratch/stderr" >&2
        exit 1
    }
    awk -v s="${start/[.,]/}" -v p="$painted" 'BEGIN { printf "%.1f\n", (p - s) / 1000 }'
}

probe=("$scratch/program/start_probe")
baseline=("$build/bin/start_baseline")
run "${probe[@]}" >/dev/null
run "${baseline[@]}" >/dev/null
: >"$scratch/program.ms"
: >"$scratch/baseline.ms"
for _ in $(seq "$runs"); do
    run "${probe[@]}" >>"$scratch/program.ms"
    run "${baseline[@]}" >>"$scratch/baseline.ms"
done

stats() { # median, fastest, slowest
    sort -n "$1" | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}
read -r pm pmin pmax < <(stats "$scratch/program.ms")
read -r bm bmin bmax < <(stats "$scratch/baseline.ms")
printf "start to first paint, %s runs each (median, fastest-slowest):\n" "$runs"
printf "  program   %7.1f ms  (%.1f-%.1f)\n" "$pm" "$pmin" "$pmax"
printf "  baseline  %7.1f ms  (%.1f-%.1f)\n" "$bm" "$bmin" "$bmax"
awk -v p="$pm" -v b="$bm" 'BEGIN { printf "  ratio     %7.2f\n", p / b }'
