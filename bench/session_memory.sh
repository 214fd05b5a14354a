#!/usr/bin/env bash
# The program's memory through a debugging session with the fullest table of
# monitored variables: session_probe (the program with a script of a user's
# clicks) compiles an AVR flowchart that declares 80 variables with the
# debug link, hands it over, connects to the test board (QUORVEL_TEST_BOARD)
# and keeps the I/O window open for SECONDS (300), reading its memory every
# 30 s, then closes the window with its OK button.
#   bench/session_memory.sh BUILD_DIR [SECONDS]
# Runs on DISPLAY when it is set, else on an Xvfb of its own at :97
# (1280 x 1024). The program folder is copied to a scratch folder first, so
# the run changes neither it nor the user's registry and desktop files.
set -euo pipefail
. "$(dirname "$0")/scratch_run.sh"
take_build "[SECONDS]" "session_probe view_bench" "$@"
seconds=${2:-300}

prepare_scratch_run session session_probe 97
"$build/bin/view_bench" --write-projects "$scratch"
# The C file in the scratch folder; a CodeVisionAVR that starts and ends at
# once, so that the hand-over succeeds.
printf '%s\r\n/bin/true\r\nFran\xe7ais\r\n\r\nLPT\r\n' "$scratch/program.c" \
    >"$scratch/program/repertoire.txt"

QUORVEL_TEST_BOARD=avr QUORVEL_SESSION_SECONDS=$seconds \
    timeout $((seconds + 300)) "$scratch/program/session_probe" "$scratch/session.gro" \
    2>"$scratch/stderr" || {
    echo "$0: the session did not end (exit $?); its messages:" >&2
    cat "$scratch/stderr" >&2
    exit 1
}
