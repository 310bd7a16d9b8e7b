#!/usr/bin/env bash
# The rounded window on a real X server: centred, its corners cut, its background blue; Esc ends it.
set -u
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/x11_lib.sh"
failures=0

"$program" &
pid=$!
window=$(wait_for_window 'learnbox rounded window') || { echo "FAIL: no window"; kill $pid; exit 1; }
left=$(( (1024 - 262) / 2 )); top=$(( (768 - 194) / 2 ))
# A busy machine may map the window before it has painted it.
shot_until rounded_window '[ "$(pixel "$current" $((left + 130)) $((top + 150)))" = "0,136,255" ]'

expect_eq "window centred" "$(window_place "$window")" "$left,$top"
expect_eq "background" "$(pixel "$shots/rounded_window.png" $((left + 130)) $((top + 150)))" "0,136,255"
expect_eq "corner cut away" "$(pixel "$shots/rounded_window.png" "$left" "$top")" "0,0,0"
expect_eq "label" "$(pixel "$shots/rounded_window.png" $((left + 130)) $((top + 22)))" "255,255,255"

xdotool mousemove $((left + 130)) $((top + 100))
xdotool key --window "$window" Escape 2>/dev/null || xdotool key Escape
wait_for_exit $pid
expect_eq "exit code after Esc" "$exit_code" "0"
[ "$failures" -eq 0 ]
