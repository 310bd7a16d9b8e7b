#!/usr/bin/env bash
# Dragging the main window by any point, with a window manager and on a bare X server: a quick
# click (press and release with no time between, as a touchpad tap) on a place that passes
# drags never moves the window, also when the pointer moves on afterwards; a drag moves it by
# the drag. And a window larger than the screen keeps its top left corner, and its close button,
# on the screen.
set -u
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/x11_lib.sh"
failures=0

# Places that pass drags, in the main window's own coordinates.
places=(
  "104 200 the blue background"
  "60 10 the title text"
  "300 10 the version line"
  "430 10 the right end of the title bar"
  "300 50 the banner"
  "300 400 the bottom band"
)

# Taps each place, then moves the pointer on with no button held; the window must stay.
tap_everywhere() {
  local where=$1 place before after
  for entry in "${places[@]}"; do
    read -r x y name <<<"$entry"
    before=$(window_place "$main")
    xdotool mousemove $((mx + x)) $((my + y))
    sleep 0.2
    xdotool mousedown 1 mouseup 1
    sleep 0.2
    for step in 1 2 3 4; do
      xdotool mousemove_relative 15 10
      sleep 0.1
    done
    sleep 0.3
    after=$(window_place "$main")
    expect_eq "$where: a tap on $name leaves the window where it was" "$after" "$before"
    if [ "$after" != "$before" ]; then
      xdotool click 1  # ends the move that the tap started
      sleep 0.3
      place=$(window_place "$main"); mx=${place%,*}; my=${place#*,}
    fi
  done
}

# With the window manager.
start_program "$program" 1 drag
tap_everywhere "window manager"
drag_by_background "window manager"
kill "$pid" "$wm" 2>/dev/null
wait "$pid" "$wm" 2>/dev/null

# On the bare X server.
"$program" 2>"$shots/drag-bare-stderr.txt" &
pid=$!
main=$(wait_for_window 'P e l l o r y') || { echo "FAIL: no main window on the bare server"; kill $pid; exit 1; }
sleep 0.5
place=$(window_place "$main"); mx=${place%,*}; my=${place#*,}
tap_everywhere "bare server"
drag_by_background "bare server"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null

# Twice the size on a 1024 x 768 screen: the main window (1082 x 834) starts at the top left.
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
QT_SCALE_FACTOR=2 "$program" 2>"$shots/drag-scaled-stderr.txt" &
pid=$!
main=$(wait_for_window 'P e l l o r y') || { echo "FAIL: no scaled main window"; kill $pid; exit 1; }
sleep 0.5
shot scaled-main
expect_eq "a main window larger than the screen starts at the top left" "$(window_place "$main")" "0,0"
# Its close button is on the screen and ends the program.
xdotool mousemove $((2 * (407 + 86 + 8))) $((2 * 8))
sleep 0.2
xdotool click 1
wait_for_exit "$pid"
expect_eq "the scaled window's close button ends the program" "$exit_code" "0"
[ "$failures" -eq 0 ]
