#!/usr/bin/env bash
# Sets up, builds and runs every test: once in the normal build and once with AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh run test

# The tests' tools read and type Chinese: a caller without a locale (a fresh system, a `su -`
# login) gets C.UTF-8; a locale that the caller chose is kept.
[ -n "${LC_ALL:-}${LC_CTYPE:-}${LANG:-}" ] || export LANG=C.UTF-8

jobs=${LEARNBOX_JOBS:-$(nproc)}  # a machine shared with others may ask for fewer
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

# The sanitizers stop at the first fault; leaks inside system libraries are not the program's.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
# The leak checker's list of the suppressions it used would land on the program's standard error,
# which the real-window tests expect to be empty.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

status=0
for config in build build-sanitize; do
  sanitize=OFF
  [ "$config" = build-sanitize ] && sanitize=ON
  cmake -S . -B "$config" -G Ninja -DLEARNBOX_SANITIZE=$sanitize -DLEARNBOX_TESTS=ON -DLEARNBOX_BENCH=ON >/dev/null
  cmake --build "$config" -j "$jobs"
  echo "== tests: $config"
  ctest --test-dir "$config" -j "$jobs" --output-on-failure --no-tests=error || status=1
done
exit $status
