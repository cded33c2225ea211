#!/usr/bin/env bash
# Keeps the machine as busy as a developer's is while the suite runs beside other work: two builds
# of a second clone from scratch, -j 4 each, started again when done, and the application's window
# under Xvfb going through a user's flow again and again. Timing faults of the interface tests
# show there and not beside synthetic load. Runs until it gets SIGINT or SIGTERM, then stops
# everything it started.
#   scripts/busy-machine.sh CLONE [FLOW]
# CLONE: a clone of this repository (git clone . /tmp/load-clone); its build-load-{1,2} folders
# are deleted at every round and when it stops. FLOW: an end-to-end flow of
# build/tests/e2e/e2e_test, by default quickSolveTurnToResults; "none" leaves the window out.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/free-display.sh
clone=$(realpath "${1:?usage: $0 CLONE [FLOW]}")
flow=${2:-quickSolveTurnToResults}
e2e=$PWD/build/tests/e2e/e2e_test
log=${BUSY_MACHINE_LOG:-/tmp/busy-machine}
mkdir -p "$log"

# What this run makes beyond its logs (the window's runtime folder, the display number's note) is
# in one folder that goes when it stops, with the clone's build folders.
own=$(mktemp -d)
chmod 700 "$own"

set -m   # each loop in a process group of its own, so that stopping one stops its compilers too
loops=()

build_loop() {
  local dir=$clone/build-load-$1
  while true; do
    rm -rf "$dir"
    cmake -S "$clone" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >"$log/build-$1.log" 2>&1 || true
    local start=$SECONDS
    cmake --build "$dir" -j 4 >>"$log/build-$1.log" 2>&1 || true
    echo "build $1: $((SECONDS - start)) s" >>"$log/rounds.log"
  done
}

window_loop() {
  export XDG_RUNTIME_DIR=$own
  while true; do
    local start=$SECONDS
    # xvfb-run would leave its Xvfb behind when stopped: the server is started and ended here.
    if ! start_free_display "$own/display" "$log/xvfb.log" 1600x1000x24; then
      echo "window: Xvfb did not start (see $log/xvfb.log)" >>"$log/rounds.log"
      sleep 5
      continue
    fi
    DISPLAY=:$free_display QTEST_FUNCTION_TIMEOUT=900000 "$e2e" -platform xcb "$flow" >"$log/window.log" 2>&1 || true
    stop_free_display
    echo "window $flow: $((SECONDS - start)) s" >>"$log/rounds.log"
  done
}

stop() {
  for pid in "${loops[@]}"; do
    kill -- "-$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$own" "$clone/build-load-1" "$clone/build-load-2"
  exit 0
}
trap stop INT TERM

build_loop 1 &
loops+=($!)
build_loop 2 &
loops+=($!)
if [[ $flow != none ]]; then
  [[ -x $e2e ]] || { echo "no $e2e: build first" >&2; stop; }
  window_loop &
  loops+=($!)
fi
echo "busy: loops ${loops[*]}; logs in $log (stop with: kill $$)"
wait
