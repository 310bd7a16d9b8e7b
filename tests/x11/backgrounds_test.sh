#!/usr/bin/env bash
# Backgrounds in a real window: the four pictures on the arithmetic panel; the colour window
# (centred, rounded, white, modal) with its picker and popup; a chosen colour on the pinyin
# panel; Esc closing the popup and then the window; the main window taking clicks again.
set -u
program=$1
shots=$3
mkdir -p "$shots"
source "$(dirname "$0")/x11_lib.sh"
failures=0

start_program "$program" 1 backgrounds
panel_inner="123 73 396 284"   # inner area of both panels, in the window
at() { echo $((mx + $1)) $((my + $2)) $3 $4; }

shot background-none
expect_eq "the arithmetic panel's own colour" "$(pixel "$shots/background-none.png" $((mx + 141)) $((my + 91)))" "119,190,255"
plain=$(count_near "$shots/background-none.png" $(at $panel_inner) 119 190 255 6)
expect_at_least "the arithmetic panel is mostly #77BEFF" "$plain" 80000

# 图片.1 to 图片.4 (rows 10 to 13) on the arithmetic page: each replaces the panel's colour and
# the picture before it.
previous=background-none
for n in 1 2 3 4; do
  tree_select $((9 + n))
  shot_until background-picture-$n '[ "$(region_difference "$shots/$previous.png" "$current" $(at 125 75 100 60))" -ge 1000 ]'
  left=$(count_near "$shots/background-picture-$n.png" $(at $panel_inner) 119 190 255 6)
  if [ "$left" -gt $((plain / 10)) ]; then
    echo "FAIL: picture $n: $left pixels of the panel still #77BEFF"; failures=$((failures + 1))
  else
    echo "ok: picture $n covers the panel's colour ($left pixels left)"
  fi
  expect_at_least "picture $n differs from what was there" \
    "$(region_difference "$shots/$previous.png" "$shots/background-picture-$n.png" $(at 125 75 100 60))" 1000
  previous=background-picture-$n
done

# The pinyin page keeps its own colour; the colour window opens over it.
tree_select 5
shot_until background-pinyin '[ "$(pixel "$current" $((mx + 501)) $((my + 92)))" = "128,160,128" ]'
expect_eq "the pinyin panel keeps #80A080" "$(pixel "$shots/background-pinyin.png" $((mx + 501)) $((my + 92)))" "128,160,128"
tree_select 14
colour_window=$(find_colour_window) || { echo "FAIL: no colour window"; kill $pid; exit 1; }
sleep 0.3
shot colour-window
cx=$(( (1024 - 145) / 2 )); cy=$(( (768 - 68) / 2 ))
expect_eq "the colour window is centred on the screen" "$(window_place "$colour_window")" "$cx,$cy"
expect_eq "its corner is cut away" "$(pixel "$shots/colour-window.png" $cx $cy)" "$(pixel "$shots/background-pinyin.png" $cx $cy)"
expect_eq "it is white" "$(pixel "$shots/colour-window.png" $((cx + 70)) $((cy + 62)))" "255,255,255"
expect_at_least "its red prompt" "$(count_near "$shots/colour-window.png" $((cx + 8)) $((cy + 4)) 104 24 255 0 0 80)" 30
expect_at_least "its red close button" "$(count_near "$shots/colour-window.png" $((cx + 120)) $((cy + 8)) 16 16 220 30 30 60)" 40
expect_at_least "the picker starts black" "$(count_near "$shots/colour-window.png" $((cx + 6)) $((cy + 29)) 132 24 0 0 0 10)" 1000

# The picker's popup opens below it; a colour cell (magenta, the 26th) is chosen.
popup_x=$((cx + 6)); popup_y=$((cy + 53))
cell_x=$((popup_x + 4 + 4 * 18 + 9)); cell_y=$((popup_y + 4 + 3 * 18 + 9))
open_colour_popup colour-popup $cell_x $cell_y 255,0,255
expect_eq "the popup shows its grid under the picker" "$(pixel "$shots/colour-popup.png" $cell_x $cell_y)" "255,0,255"
xdotool mousemove $cell_x $cell_y click 1
shot_until colour-chosen '[ "$(pixel "$current" $((mx + 501)) $((my + 92)))" = "255,0,255" ]'
expect_eq "the pinyin panel takes the colour" "$(pixel "$shots/colour-chosen.png" $((mx + 501)) $((my + 92)))" "255,0,255"
expect_eq "the window stays open" "$(xwininfo -id "$colour_window" 2>/dev/null | grep -c IsViewable)" "1"
expect_at_least "the picker shows the colour" "$(count_near "$shots/colour-chosen.png" $((cx + 6)) $((cy + 29)) 132 24 255 0 255 10)" 1000

# Esc closes the popup first, then the window.
# The brown cell (the 8th) lies over the pinyin panel.
brown_x=$((popup_x + 4 + 9)); brown_y=$((popup_y + 4 + 18 + 9))
open_colour_popup colour-popup-again $brown_x $brown_y 128,64,0
expect_eq "the popup is open again" "$(pixel "$shots/colour-popup-again.png" $brown_x $brown_y)" "128,64,0"
xdotool key Escape
sleep 0.4
shot colour-popup-closed
expect_eq "Esc closes the popup" "$(pixel "$shots/colour-popup-closed.png" $brown_x $brown_y)" "255,0,255"
expect_eq "Esc closes only the popup" "$(xwininfo -id "$colour_window" 2>/dev/null | grep -c IsViewable)" "1"
xdotool key Escape
sleep 0.5
expect_eq "a second Esc closes the colour window" "$(xwininfo -id "$colour_window" 2>/dev/null | grep -c IsViewable)" "0"

# The main window takes clicks again: 数学 shows the arithmetic panel with picture 4.
tree_select 1
shot_until background-after-colour-window '[ "$(region_difference "$shots/background-picture-4.png" "$current" $(at 125 75 100 60))" -eq 0 ]'
expect_eq "the arithmetic page is back with its picture" \
  "$(region_difference "$shots/background-picture-4.png" "$shots/background-after-colour-window.png" $(at 125 75 100 60))" 0

# While the colour window is open the main window takes no clicks: a click on 数学 neither
# changes the page nor moves the window, and the colour window stays in sight.
tree_select 14
colour_window=$(find_colour_window) || { echo "FAIL: no colour window the second time"; kill $pid; exit 1; }
sleep 0.3
tree_select 1
xdotool mousemove $((mx + 120)) $((my + 120))
sleep 0.3
xdotool mousemove $((mx + 140)) $((my + 150))
sleep 0.5
shot colour-window-main-disabled
expect_eq "a click on the disabled main window does not move it" "$(window_place "$main")" "$mx,$my"
expect_eq "the colour window stays over the main window" "$(pixel "$shots/colour-window-main-disabled.png" $((cx + 70)) $((cy + 62)))" "255,255,255"
place=$(window_place "$main")
expect_eq "the page stays" "$(pixel "$shots/colour-window-main-disabled.png" $((${place%,*} + 141)) $((${place#*,} + 91)))" \
  "$(pixel "$shots/background-after-colour-window.png" $((mx + 141)) $((my + 91)))"
xdotool mousemove 5 5 click 1
close_colour_window
end_with_esc
[ "$failures" -eq 0 ]
