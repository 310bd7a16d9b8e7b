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

# How many pixels of a region of a screenshot are close to a colour: region as X Y W H, colour as
# R G B, closeness as the largest difference in any channel.
count_near() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5 r=$6 g=$7 b=$8 tolerance=$9
  /usr/bin/convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- |
    awk -v r="$r" -v g="$g" -v b="$b" -v t="$tolerance" -F'[(),]' 'NR > 1 {
      dr = $3 - r; dg = $4 - g; db = $5 - b
      if (dr < 0) dr = -dr; if (dg < 0) dg = -dg; if (db < 0) db = -db
      if (dr <= t && dg <= t && db <= t) n++
    } END { print n + 0 }'
}

# The upper left corner of a window on the screen, as "X,Y".
window_place() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x","y}'
}

expect_at_least() {
  if [ "$2" -lt "$3" ]; then echo "FAIL: $1: expected at least $3, got $2"; failures=$((failures + 1)); else echo "ok: $1 ($2)"; fi
}
