# Helpers for tests that run a program on a real X server (Xvfb), drive it with xdotool and look
# at screenshots. Sourced by the test scripts; each runs under xvfb-run.

# The colour of one pixel of a screenshot, as "R,G,B".
pixel() {
  /usr/bin/convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# Waits (at most 20 s) for a window whose title matches, and prints its id.
wait_for_window() {
  local id
  for _ in $(seq 1 200); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -n 1)
    if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

# Waits (at most 20 s) for a child process to end and sets exit_code ("timeout" if it did not).
# Not for use inside $(...): a subshell cannot wait for its parent's child.
wait_for_exit() {
  for _ in $(seq 1 200); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1"
      exit_code=$?
      return 0
    fi
    sleep 0.1
  done
  kill "$1"
  exit_code=timeout
  return 1
}

expect_eq() {
  if [ "$2" != "$3" ]; then echo "FAIL: $1: expected $3, got $2"; failures=$((failures + 1)); else echo "ok: $1"; fi
}
