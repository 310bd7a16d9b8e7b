#!/usr/bin/env bash
# Installs the build into a fresh folder, checks that the executable and the help page stand
# together in its bin/, and that the installed executable starts and is still running after
# three seconds (it has no command line and ends only when asked to).
# Usage: install_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake_command=$1
build_dir=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
export XDG_RUNTIME_DIR="$prefix/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$cmake_command" --install "$build_dir" --prefix "$prefix/learnbox" >/dev/null

for file in bin/learnbox bin/dovrelv1.0.html; do
  [ -f "$prefix/learnbox/$file" ] || { echo "not installed: $file"; exit 1; }
done
[ -x "$prefix/learnbox/bin/learnbox" ] || { echo "bin/learnbox is not executable"; exit 1; }

# Run from elsewhere, so that nothing of the build folder is found by chance.
cd "$prefix"
status=0
timeout -s TERM 3 "$prefix/learnbox/bin/learnbox" >"$prefix/output.txt" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
  echo "the installed program ended by itself after less than 3 s, with status $status:"
  cat "$prefix/output.txt"
  exit 1
fi
