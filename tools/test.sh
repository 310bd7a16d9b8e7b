#!/usr/bin/env bash
# Sets up, builds and runs every test: once in the normal build and once with AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

jobs=$(nproc)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

status=0
for config in build build-sanitize; do
  sanitize=OFF
  [ "$config" = build-sanitize ] && sanitize=ON
  cmake -S . -B "$config" -G Ninja -DLEARNBOX_SANITIZE=$sanitize >/dev/null
  cmake --build "$config" -j "$jobs"
  echo "== tests: $config"
  ctest --test-dir "$config" -j "$jobs" --output-on-failure --no-tests=error || status=1
done
exit $status
