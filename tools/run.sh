#!/usr/bin/env bash
# Sets up, builds and starts learnbox.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"
exec ./build/app/learnbox
