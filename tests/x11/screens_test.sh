#!/usr/bin/env bash
# How every screen reads in a real window: the menu's range texts whole; the pinyin page; the
# readings message box with its whole title, a close button only and a Chinese button; the poem
# page; the colour window without a title and Qt's colour dialog in Chinese. Screenshots of
# each are kept, also enlarged.
set -u
program=$1
draws=$2
shots=$3
mkdir -p "$shots"
source "$(dirname "$0")/x11_lib.sh"
failures=0
seed=11

start_draws "$draws" "$seed"
next_character
start_program "$program" "$seed" screens
enlarged() { /usr/bin/convert "$shots/$1.png" -crop "$2" +repage -scale 300% "$shots/$1-enlarged.png"; }

# The menu with the three operations open: rows 3-7, 9-13 and 15-16 are the range items. Their
# texts end inside the tree's viewport (x 7 to 92 in the window, the scroll bar after it): its
# last column holds no ink.
tree_toggle 2 2
tree_toggle 8 2
tree_toggle 14 2
sleep 0.3
shot screens-menu-ranges
enlarged screens-menu-ranges "100x340+$((mx + 4))+$((my + 38))"
for row in 3 4 5 6 7 9 10 11 12 13 15 16; do
  y=$(( $(tree_row_y $row) - 7 ))
  expect_at_least "range row $row has its text" "$(count_near "$shots/screens-menu-ranges.png" $((mx + 30)) $y 60 14 0 0 0 100)" 20
  expect_eq "range row $row ends inside the tree" "$(count_near "$shots/screens-menu-ranges.png" $((mx + 92)) $y 1 14 0 0 0 140)" 0
done
tree_toggle 14 2
tree_toggle 8 2
tree_toggle 2 2
shot screens-arithmetic
enlarged screens-arithmetic "541x417+$mx+$my"

# The red "=" (x 193 to 249 in the window) stands on the answer box's row (y 255 to 311): the
# middle of its ink lies within 4 pixels of the box's middle.
equals_rows=$(/usr/bin/convert "$shots/screens-arithmetic.png" -crop "56x120+$((mx + 193))+$((my + 223))" +repage -depth 8 txt:- |
  awk -F'[(),: ]+' 'NR > 1 && $3 > 200 && $4 < 80 && $5 < 80 { y = $2; if (top == "" || y < top) top = y; if (y > bottom) bottom = y }
    END { print top + 0, bottom + 0 }')
equals_top=${equals_rows% *}; equals_bottom=${equals_rows#* }
offset=$(( (equals_top + equals_bottom) / 2 + 223 - 283 ))
echo "the equals sign's ink: rows $((equals_top + 223)) to $((equals_bottom + 223)) in the window"
expect_eq "the equals sign is centred on the answer box's row (within 4 px)" "$([ ${offset#-} -le 4 ] && echo yes || echo "no: $offset")" "yes"

# "拼音汉字测试" (row 6) is wider than the tree: it ends in "…", and the pointer resting on it
# brings it whole as a tooltip, a window of its own.
before=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)
xdotool mousemove $((mx + 60)) "$(tree_row_y 6)"
sleep 0.2
xdotool mousemove $((mx + 62)) "$(tree_row_y 6)"
tooltip_shown='[ "$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)" -gt "$before" ]'
shot_until screens-menu-tooltip "$tooltip_shown"
expect_eq "a tooltip shows the cut text" "$(eval "$tooltip_shown" && echo shown)" "shown"
enlarged screens-menu-tooltip "200x60+$((mx + 4))+$(( $(tree_row_y 6) - 20 ))"
xdotool mousemove $((mx + 300)) $((my + 300))

# The pinyin page, then three wrong tries bring the readings box.
tree_select 5
shot_until screens-pinyin '[ "$(pixel "$current" $((mx + 321)) $((my + 242)))" = "128,160,128" ]'
enlarged screens-pinyin "541x417+$mx+$my"
xdotool mousemove $((mx + 323)) $((my + 162)) click 1
xdotool type "qqq qqq qqq "
box=$(wait_for_window '要记住哦') || { echo "FAIL: no readings box"; failures=$((failures + 1)); }
shot_until screens-readings-box '[ -z "$box" ] || [ "$(title_room "$box" "$current")" != "0 0" ]'
if [ -n "$box" ]; then
  place=$(window_place "$box"); bx=${place%,*}; by=${place#*,}
  width=$(xwininfo -id "$box" | awk '/Width:/{print $NF}')
  enlarged screens-readings-box "$((width + 20))x200+$((bx - 10))+$((by - 30))"
  expect_eq "the box's title" "$(window_name "$box")" "   要记住哦……"
  room=$(title_room "$box" "$shots/screens-readings-box.png")
  expect_at_least "room left of the box's title" "${room% *}" 8
  expect_at_least "room right of the box's title" "${room#* }" 8
  expect_eq "the window manager may not maximise or resize the box" \
    "$(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS | grep -c 'MAXIMIZE\|RESIZE')" 0
  expect_eq "the box belongs to the main window" "$(xprop -id "$box" WM_TRANSIENT_FOR | sed 's/.*# //')" "$(printf '0x%x' "$main")"
  xdotool windowactivate --sync "$box" 2>/dev/null
  xdotool key Return
  sleep 0.5
fi

# The poem page with a poem.
tree_select 7
tree_toggle 7 2
tree_select 8
sleep 0.5
shot screens-poem
enlarged screens-poem "541x417+$mx+$my"
tree_toggle 7 2

# The colour window: no title; "其它颜色..." opens Qt's colour dialog in Chinese.
tree_select 14
colour_window=$(find_colour_window) || { echo "FAIL: no colour window"; kill $pid; exit 1; }
sleep 0.3
shot screens-colour-window
cx=$(( (1024 - 145) / 2 )); cy=$(( (768 - 68) / 2 ))
enlarged screens-colour-window "165x200+$((cx - 10))+$((cy - 10))"
expect_eq "the colour window has no title" "$(window_name "$colour_window" | tr -d ' ')" ""
more_y=$((cy + 53 + 5 * 18 + 8 + 10))
open_colour_popup screens-colour-popup $((cx + 6 + 4 + 4 * 18 + 9)) $((cy + 53 + 4 + 18 + 9)) 255,255,0
xdotool mousemove $((cx + 72)) $more_y click 1
dialog=$(wait_for_window '选择颜色') || { echo "FAIL: no Chinese colour dialog"; failures=$((failures + 1)); }
sleep 0.5
shot screens-colour-dialog
if [ -n "$dialog" ]; then
  expect_eq "the colour dialog's title" "$(window_name "$dialog")" "选择颜色"
  place=$(window_place "$dialog"); dx=${place%,*}; dy=${place#*,}
  dwidth=$(xwininfo -id "$dialog" | awk '/Width:/{print $NF}'); dheight=$(xwininfo -id "$dialog" | awk '/Height:/{print $NF}')
  enlarged screens-colour-dialog "$((dwidth + 10))x$((dheight + 30))+$((dx - 5))+$((dy - 25))"
  xdotool windowactivate --sync "$dialog" 2>/dev/null
  xdotool key Escape
  sleep 0.5
fi
close_colour_window
end_with_esc
[ "$failures" -eq 0 ]
