#!/usr/bin/env bash
# The program on a real X server with a small window manager: the splash window centred with its
# rounded corners; after two seconds the main window centred with its frame; dragging by the
# background; minimising; the close button and, in a second run, Esc end the program with 0.
set -u
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/x11_lib.sh"
failures=0

start_window_manager

"$program" 2>"$shots/stderr.txt" &
pid=$!

# The splash window: 262 x 194, centred, corners cut.
wait_for_splash splash
expect_eq "splash centred" "$(window_place "$splash")" "$sx,$sy"
expect_eq "splash corner cut away" "$(pixel "$shots/splash.png" "$sx" "$sy")" "0,0,0"
expect_eq "splash white under its credit" "$(pixel "$shots/splash.png" $((sx + 80)) $((sy + 185)))" "255,255,255"

# The main window: 541 x 417, centred, once the splash has gone.
main=$(wait_for_window 'P e l l o r y') || { echo "FAIL: no main window"; kill $pid; exit 1; }
sleep 0.5
expect_eq "splash gone" "$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)" "1"
/usr/bin/import -window root "$shots/main.png"
mx=$(( (1024 - 541) / 2 )); my=$(( (768 - 417) / 2 ))
expect_eq "main window centred" "$(window_place "$main")" "$mx,$my"
expect_eq "main window size" "$(xwininfo -id "$main" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w"x"h}')" "541x417"
expect_eq "blue background" "$(pixel "$shots/main.png" $((mx + 104)) $((my + 200)))" "0,136,255"
expect_eq "white title area" "$(pixel "$shots/main.png" $((mx + 300)) $((my + 1)))" "255,255,255"
expect_at_least "red title text" "$(count_near "$shots/main.png" $((mx + 1)) $((my + 2)) 208 20 255 0 0 90)" 20
expect_at_least "red version line" "$(count_near "$shots/main.png" $((mx + 174)) $((my + 3)) 231 16 255 0 0 90)" 20
expect_at_least "green minimise button" "$(count_near "$shots/main.png" $((mx + 466)) $((my + 0)) 16 16 60 180 60 90)" 10
expect_at_least "red close button" "$(count_near "$shots/main.png" $((mx + 493)) $((my + 0)) 16 16 240 80 40 90)" 10
expect_eq "no tab headers to be seen: the banner's wire lies over them" \
  "$(count_near "$shots/main.png" $((mx + 112)) $((my + 43)) 100 18 212 208 200 4)" "0"

drag_by_background "the main window"
place=$(window_place "$main"); mx=${place%,*}; my=${place#*,}

# The minimise button iconifies the window.
xdotool mousemove $((mx + 407 + 59 + 8)) $((my + 8))
sleep 0.2
xdotool click 1
expect_soon "minimised" "xprop -id $main WM_STATE | awk '/window state/{print \$NF}'" "Iconic"
xdotool windowmap "$main" 2>/dev/null; xdotool windowactivate "$main" 2>/dev/null
sleep 0.7
/usr/bin/import -window root "$shots/restored.png"

# The close button ends the program with 0.
place=$(window_place "$main"); mx=${place%,*}; my=${place#*,}
xdotool mousemove $((mx + 407 + 86 + 8)) $((my + 8))
sleep 0.2
xdotool click 1
wait_for_exit $pid
expect_eq "exit code after the close button" "$exit_code" "0"

# A second run: Esc on the main window ends it with 0.
"$program" 2>>"$shots/stderr.txt" &
pid=$!
main=$(wait_for_window 'P e l l o r y') || { echo "FAIL: no main window"; kill $pid; exit 1; }
sleep 0.5
xdotool windowactivate --sync "$main" 2>/dev/null
end_with_esc
[ "$failures" -eq 0 ]
