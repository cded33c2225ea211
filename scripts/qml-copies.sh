#!/usr/bin/env bash
# Runs one interface test file in several copies at once on xcb under Xvfb (each on a display of its
# own), as CTest's OpenGL entry runs it, a number of rounds, and counts the runs that passed and the
# failures by message. Beside scripts/busy-machine.sh this shows a test that reads the machine's
# speed.
#   scripts/qml-copies.sh FILE [COPIES [ROUNDS [FUNCTION...]]]
# FILE: a tests/qml/tst_*.qml; COPIES (10) processes at once, ROUNDS (2) times; FUNCTIONs as Qt
# Quick Test takes them (TestCaseName::test_function). Each run's output is kept in
# ${QML_COPIES_LOG:-/tmp/qml-copies}/<file>/.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/free-display.sh
file=$(realpath "${1:?usage: $0 FILE [COPIES [ROUNDS [FUNCTION...]]]}")
copies=${2:-10}
rounds=${3:-2}
shift $(($# < 3 ? $# : 3))
runner=$PWD/build/tests/qml/qml_tests
[[ -x $runner ]] || { echo "no $runner: build first" >&2; exit 1; }
log=${QML_COPIES_LOG:-/tmp/qml-copies}/$(basename "$file" .qml)
rm -rf "$log"
mkdir -p "$log"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

for round in $(seq "$rounds"); do
  for copy in $(seq "$copies"); do
    (
      run=$log/$round-$copy
      if start_free_display "$run.display" "$run.xvfb.log" 1280x1024x24; then
        DISPLAY=:$free_display VARNHOLT_QML_OPENGL=1 "$runner" -platform xcb -input "$file" "$@" >"$run.log" 2>&1
        echo $? >"$run.rc"
        stop_free_display
      else
        echo "Xvfb did not start" >"$run.log"
        echo 1 >"$run.rc"
      fi
    ) &
  done
  wait
done

passed=$(grep -lx 0 "$log"/*.rc | wc -l)
echo "$(basename "$file"): $passed of $((copies * rounds)) runs passed, load now $(cut -d' ' -f1-3 /proc/loadavg)"
grep -h -E '^(FAIL!|Xvfb did not start)' "$log"/*.log | sed 's/^FAIL!  *: //' | sort | uniq -c
[[ $passed -eq $((copies * rounds)) ]]
