# What the bench scripts that run the program on a display share.
# take_build "MORE ARGUMENTS" "TARGETS" "$@" sets `build` from the script's
# first argument, BUILD_DIR, and checks that the program and the targets'
# programs are built there. prepare_scratch_run NAME PROBE
# NUMBER copies the program folder of the build, with the build's program
# PROBE beside the program, to a scratch folder ($scratch, removed at exit)
# with XDG folders of its own, so that a run changes neither the build nor
# the user's registry and desktop files; the run goes to DISPLAY when it is
# set, else to an Xvfb of its own at :NUMBER (1280 x 1024).
take_build() {
    local more=$1 targets=$2
    shift 2
    if [ $# -lt 1 ]; then
        echo "usage: $0 BUILD_DIR $more" >&2
        exit 2
    fi
    build=$(realpath "$1")
    local target
    for target in $targets; do
        [ -x "$build/bin/$target" ] || { echo "$0: $build/bin/$target is missing (build the targets $targets)" >&2; exit 2; }
    done
    [ -x "$build/quorvel/quorvel" ] || { echo "$0: $build/quorvel/quorvel is missing" >&2; exit 2; }
}

prepare_scratch_run() {
    local name=$1 probe=$2 number=$3
    scratch=$(mktemp -d "/tmp/quorvel-$name-XXXXXX")
    xvfb=""
    trap cleanup_scratch_run EXIT
    if [ -z "${DISPLAY:-}" ]; then
        if [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; then
            echo "$0: display :$number is in use; run with DISPLAY=:$number to use it" >&2
            exit 2
        fi
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
        xvfb=$!
        export DISPLAY=":$number"
        for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
        [ -e "/tmp/.X11-unix/X$number" ] || { echo "$0: Xvfb did not start on :$number" >&2; exit 2; }
    fi
    cp -r "$build/quorvel" "$scratch/program"
    cp "$build/bin/$probe" "$scratch/program/"
    export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
    export XDG_RUNTIME_DIR=$scratch/runtime
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
}

cleanup_scratch_run() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
