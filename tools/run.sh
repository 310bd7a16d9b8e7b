#!/usr/bin/env bash
# Sets up, builds and starts learnbox: only what the program needs to build and run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh run
# A new build folder leaves out the tests and benchmarks, whose packages the run set lacks; one
# that tools/test.sh has set up keeps them.
options=()
[ -f build/CMakeCache.txt ] || options=(-DLEARNBOX_TESTS=OFF -DLEARNBOX_BENCH=OFF)
cmake -S . -B build -G Ninja "${options[@]}" >/dev/null
cmake --build build -j "$(nproc)" --target learnbox
exec ./build/app/learnbox
