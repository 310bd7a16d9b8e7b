#!/usr/bin/env bash
# A child's whole session in one run of the program, on a real X server with a window manager:
# the splash window, the main window, an addition and a subtraction, a background picture and a
# colour, a poem of each selection, a song started and stopped, a pinyin test with right and
# wrong answers through the readings box, and Esc. The program must end with 0 and say nothing
# on its standard error.
set -u
program=$1
draws=$2
shots=$3
mkdir -p "$shots"
source "$(dirname "$0")/x11_lib.sh"
failures=0
seed=3

start_window_manager
start_draws "$draws" "$seed"
next_character

LEARNBOX_TEST_SEED=$seed "$program" 2>"$shots/session-stderr.txt" &
pid=$!

# The splash window, centred, then the main window.
wait_for_splash session-splash
expect_eq "splash centred" "$(window_place "$splash")" "$sx,$sy"
expect_eq "splash white under its credit" "$(pixel "$shots/session-splash.png" $((sx + 80)) $((sy + 185)))" "255,255,255"
expect_at_least "the red maker credit" "$(count_near "$shots/session-splash.png" $((sx + 83)) $((sy + 147)) 144 23 255 0 0 90)" 40
main=$(wait_for_window 'P e l l o r y') || { echo "FAIL: no main window"; kill $pid; exit 1; }
sleep 0.5
place=$(window_place "$main"); mx=${place%,*}; my=${place#*,}
shot session-main
expect_eq "main window centred" "$mx,$my" "$(( (1024 - 541) / 2 )),$(( (768 - 417) / 2 ))"
expect_eq "blue background" "$(pixel "$shots/session-main.png" $((mx + 104)) $((my + 200)))" "0,136,255"
expect_eq "the arithmetic panel first" "$(pixel "$shots/session-main.png" $((mx + 141)) $((my + 91)))" "119,190,255"
at() { echo $((mx + $1)) $((my + $2)) $3 $4; }
operands="305 87 120 128"

# Answers a question of the range just chosen: a right answer must bring the next question
# (drawn from the same ranges) and empty the box.
answer_sum() {  # NAME RESULT LOW1 HIGH1 LOW2 HIGH2
  xdotool mousemove $((mx + 325)) $((my + 283)) click 1
  xdotool type "$2"
  shot_until "session-$1-typed" '[ "$(count_near "$current" $(at 252 258 146 50) 255 0 0 80)" -ge 30 ]'
  xdotool mousemove $((mx + 457)) $((my + 287)) click 1
  next_between "$3" "$4"; new_first=$drawn; next_between "$5" "$6"; new_second=$drawn
  local box_empty='[ "$(count_near "$current" $(at 252 258 146 50) 255 0 0 80)" -eq 0 ]'
  if [ "$first $second" = "$new_first $new_second" ]; then
    shot_until "session-$1-answered" "$box_empty"
  else
    local typed="$shots/session-$1-typed.png"
    shot_until "session-$1-answered" "$box_empty"' && [ "$(region_difference "$typed" "$current" $(at $operands))" -ge 50 ]'
  fi
  local changed
  changed=$(region_difference "$shots/session-$1-typed.png" "$shots/session-$1-answered.png" $(at $operands))
  if [ "$first $second" = "$new_first $new_second" ]; then
    expect_eq "$1: the same question again" "$changed" 0
  else
    expect_at_least "$1: the next question" "$changed" 50
  fi
  expect_eq "$1: the box is emptied" \
    "$(count_near "$shots/session-$1-answered.png" $(at 252 258 146 50) 255 0 0 80)" 0
}

# Addition within 10, then subtraction within 10.
tree_toggle 2 2
tree_select 3
next_between 1 10; first=$drawn; next_between 1 10; second=$drawn
answer_sum addition $((first + second)) 1 10 1 10
tree_toggle 2 2
tree_toggle 3 2
tree_select 4
next_between 5 10; first=$drawn; next_between 1 5; second=$drawn
shot session-subtraction-question
expect_at_least "the operator changes" \
  "$(region_difference "$shots/session-addition-answered.png" "$shots/session-subtraction-question.png" $(at 217 127 72 72))" 50
expect_at_least "a red minus" "$(count_near "$shots/session-subtraction-question.png" $(at 217 127 72 72) 255 0 0 60)" 30
answer_sum subtraction $((first - second)) 5 10 1 5
tree_toggle 3 2

# 图片.2 on the arithmetic panel; a colour (yellow) on the pinyin panel, the colour window
# closed with its close button.
tree_select 11
shot_until session-picture '[ "$(count_near "$current" $(at 123 73 396 284) 119 190 255 6)" -eq 0 ]'
expect_eq "the picture replaces #77BEFF" \
  "$(count_near "$shots/session-picture.png" $(at 123 73 396 284) 119 190 255 6)" 0
tree_select 5
tree_select 14
find_colour_window >/dev/null || { echo "FAIL: no colour window"; failures=$((failures + 1)); }
cx=$(( (1024 - 145) / 2 )); cy=$(( (768 - 68) / 2 ))
cell_x=$((cx + 6 + 4 + 4 * 18 + 9)); cell_y=$((cy + 53 + 4 + 18 + 9))
open_colour_popup session-colour-popup $cell_x $cell_y 255,255,0
expect_eq "the popup's yellow cell" "$(pixel "$shots/session-colour-popup.png" $cell_x $cell_y)" "255,255,0"
xdotool mousemove $cell_x $cell_y click 1
sleep 0.4
xdotool mousemove $((cx + 128)) $((cy + 16)) click 1
shot_until session-colour '[ "$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)" -eq 1 ]'
expect_eq "the pinyin panel is yellow" "$(pixel "$shots/session-colour.png" $((mx + 501)) $((my + 92)))" "255,255,0"
expect_eq "the close button closed the colour window" "$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)" 1

# The poems: page 2 empty at first; a poem of selection 1, then one of selection 2.
poem="140 87 200 144"
tree_select 7
shot_until session-poems-empty '[ "$(pixel "$current" $((mx + 501)) $((my + 92)))" != "255,255,0" ]'
expect_eq "no poem before one is chosen" "$(count_near "$shots/session-poems-empty.png" $(at $poem) 255 0 255 60)" 0
tree_toggle 7 2
tree_select 8
shot_until session-poem-1 '[ "$(count_near "$current" $(at $poem) 255 0 255 60)" -ge 300 ]'
expect_at_least "poem 1 of selection 1 in magenta" "$(count_near "$shots/session-poem-1.png" $(at $poem) 255 0 255 60)" 300
expect_at_least "its notes in red" "$(count_near "$shots/session-poem-1.png" $(at 383 168 120 72) 255 0 0 80)" 30
expect_at_least "its appreciation in white on #80A080" "$(count_near "$shots/session-poem-1.png" $(at 135 264 368 88) 255 255 255 30)" 100
# The six lines stand 24 pixels apart, so the sixth (the last verse line) ends inside the label.
expect_eq "the last verse line is not cut at the poem label's lower edge" \
  "$(count_near "$shots/session-poem-1.png" $(at 140 230 200 1) 255 0 255 60)" 0
tree_toggle 7 2
tree_select 8
tree_toggle 8 2
tree_select 9
shot_until session-poem-13 '[ "$(region_difference "$shots/session-poem-1.png" "$current" $(at $poem))" -ge 300 ]'
expect_at_least "poem 1 of selection 2 in magenta" "$(count_near "$shots/session-poem-13.png" $(at $poem) 255 0 255 60)" 300
expect_at_least "another poem than before" \
  "$(region_difference "$shots/session-poem-1.png" "$shots/session-poem-13.png" $(at $poem))" 300
tree_toggle 8 2

# A song: 停止, then one row down to 哎哟妈妈 (it plays, silently here), back up to 停止, and
# Home, which brings the tree back to its top.
tree_select 16
xdotool key Down
sleep 1
expect_eq "a song plays without a sound device" "$(kill -0 $pid 2>/dev/null && echo running)" "running"
xdotool key Up
sleep 0.3
xdotool key Home
sleep 0.3

# The pinyin test: a right answer, three wrong ones up to the readings box, a right one.
tree_select 5
xdotool mousemove $((mx + 323)) $((my + 162)) click 1
shot session-pinyin
expect_eq "the pinyin panel keeps its colour" "$(pixel "$shots/session-pinyin.png" $((mx + 501)) $((my + 92)))" "255,255,0"
xdotool type "${readings%% *} "
next_character
shot_until session-pinyin-right '[ "$(region_difference "$shots/session-pinyin.png" "$current" $(at 302 307 15 15))" -ge 5 ]'
expect_at_least "the right count changes" \
  "$(region_difference "$shots/session-pinyin.png" "$shots/session-pinyin-right.png" $(at 302 307 15 15))" 5
xdotool type "qqq "
shot_until session-pinyin-wrong '[ "$(region_difference "$shots/session-pinyin-right.png" "$current" $(at 233 112 160 24))" -ge 30 ]'
xdotool type "qqq "
sleep 0.4
expect_at_least "the prompt changes after wrong tries" \
  "$(region_difference "$shots/session-pinyin-right.png" "$shots/session-pinyin-wrong.png" $(at 233 112 160 24))" 30
xdotool type "qqq "
box=$(wait_for_window '要记住哦') || { echo "FAIL: no readings box"; failures=$((failures + 1)); }
sleep 0.3
shot session-readings-box
[ -n "$box" ] && { xdotool windowactivate --sync "$box" 2>/dev/null; xdotool key Return; sleep 0.5; }
next_character
/usr/bin/convert "$shots/session-readings-box.png" -crop "15x15+$((mx + 302))+$((my + 307))" +repage "$shots/.right-$$.png"
/usr/bin/convert "$shots/session-readings-box.png" -crop "15x15+$((mx + 399))+$((my + 306))" +repage "$shots/.wrong-$$.png"
expect_eq "right 1 and wrong 1" \
  "$(/usr/bin/compare -metric AE "$shots/.right-$$.png" "$shots/.wrong-$$.png" null: 2>&1 | awk '{ printf "%d\n", $1 }')" 0
xdotool type "${readings%% *} "
shot_until session-pinyin-end '[ "$(region_difference "$shots/session-readings-box.png" "$current" $(at 302 307 15 15))" -ge 5 ]'
expect_at_least "the right count reads 2" \
  "$(region_difference "$shots/session-readings-box.png" "$shots/session-pinyin-end.png" $(at 302 307 15 15))" 5

# Esc ends the session: exit code 0 and nothing on standard error.
end_with_esc
expect_eq "nothing on standard error" "$(cat "$shots/session-stderr.txt")" ""
[ "$failures" -eq 0 ]
