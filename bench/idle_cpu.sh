#!/bin/sh
# The program's cost while it only shows a project: CPU share and memory
# over a few seconds of idling, read from /proc. Needs a display (for
# example Xvfb :95 & DISPLAY=:95).
#   bench/idle_cpu.sh PROGRAM_FOLDER PROJECT [SECONDS]
# The program folder is copied to a scratch folder first, so the run changes
# neither it nor the user's registry and desktop files.
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 PROGRAM_FOLDER PROJECT [SECONDS]" >&2
    exit 2
fi
folder=$1
project=$(realpath "$2")
seconds=${3:-10}
[ -n "${DISPLAY:-}" ] || { echo "$0: no DISPLAY" >&2; exit 2; }

scratch=$(mktemp -d /tmp/quorvel-idle-XXXXXX)
cp -r "$folder" "$scratch/program"
XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data \
    "$scratch/program/quorvel" "$project" >"$scratch/log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT

ticks() { # user + system time of the process, in clock ticks
    sed 's/.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'
}
status() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$pid/status"; }

sleep 4 # start-up and the splash window
before=$(ticks)
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks)
end=$(date +%s.%N)
hz=$(getconf CLK_TCK)
awk -v t="$((after - before))" -v hz="$hz" -v s="$start" -v e="$end" \
    -v rss="$(status VmRSS)" -v hwm="$(status VmHWM)" 'BEGIN {
        printf "idle CPU %.1f %% of a core over %.1f s; memory %.0f MiB (peak %.0f MiB)\n",
               100 * t / hz / (e - s), e - s, rss / 1024, hwm / 1024 }'
