#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then repeats the
# engine and session tests under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh

jobs=$(nproc)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

# Line tables are all a failing test's backtrace needs; full debug information made most files
# of the two builds below 10-40 % slower to compile.
line_tables=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")

cmake -S . -B build -G Ninja "${line_tables[@]}"
cmake --build build -j "$jobs"
# One entry more than cores: the interface tests spend part of their time waiting (for a timer, a
# frame, a solve), and on two cores three at a time finished the suite in 721 s where two took
# 883 s; on eight, each software-rendering entry already keeps more than a core busy, and 9 or 12
# at a time were no faster than 8 (345 and 339-366 s against 318 s), 12 failing two entries once.
# A new build directory holds no record of how long each entry takes, and CTest then starts the
# entries without a cost of their own in the order they were declared, so that a long one may start
# last; the record of a two-core run gives it the longest-first order a second run has.
costs=build/Testing/Temporary/CTestCostData.txt
if [[ ! -e $costs ]]; then
  mkdir -p "$(dirname "$costs")"
  cp tests/ctest-costs.txt "$costs"
fi
ctest --test-dir build --output-on-failure -j "$(( jobs + 1 ))" --timeout 900

cmake -S . -B build-asan -G Ninja "${line_tables[@]}" \
  -DVARNHOLT_ENGINE_ONLY=ON -DVARNHOLT_SANITIZE=ON -DVARNHOLT_WITH_CONTROLLER=ON
cmake --build build-asan -j "$jobs"
# Long enumerations are measured in the optimised run above; under the sanitizers they only cost time.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 900 -LE slow

# Concurrent solves and node queries under the thread sanitizer (clang's runtime works here
# where gcc's does not start).
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVARNHOLT_ENGINE_ONLY=ON -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
cmake --build build-tsan -j "$jobs" --target queries_test solve_session_test
for t in queries_test solve_session_test; do
  TSAN_OPTIONS=halt_on_error=1 "build-tsan/tests/$t"
done
