#!/usr/bin/env bash
# Arithmetic practice and the pinyin test in a real window, driven with the mouse and the
# keyboard: right and wrong sums; wrong pinyin tries up to the readings message box; a right
# answer in the counter; a whole test of 100 right answers up to the summary and the reward
# panel, which "停止" hides again. The seed fixes the program's draws; the draws helper replays
# them, so the test knows every question and character before the program shows it.
set -u
program=$1
draws=$2
shots=$3
mkdir -p "$shots"
source "$(dirname "$0")/x11_lib.sh"
failures=0
seed=7

start_draws "$draws" "$seed"
next_character  # the character that the start-up draws
start_program "$program" "$seed" practice

# Window places of the units used here (the window's own coordinates).
answer_box_x=325; answer_box_y=283          # 编辑框2
check_button_x=457; check_button_y=287      # "确 定"
operands="305 87 120 128"                    # both operand labels
pinyin_box_x=323; pinyin_box_y=162           # 编辑框1
prompt="233 112 160 24"                      # the prompt above it
right_count_x=302; right_count_y=307         # 透明标签7
wrong_count_x=399; wrong_count_y=306         # 透明标签8
at() { echo $((mx + $1)) $((my + $2)) $3 $4; }

# Addition within 10: 加法 opened, 10以内 chosen.
tree_toggle 2 2
tree_select 3
next_between 1 10; first=$drawn; next_between 1 10; second=$drawn
shot arithmetic-question
expect_at_least "the operands are drawn ($first + $second)" \
  "$(count_near "$shots/arithmetic-question.png" $(at $operands) 0 224 128 60)" 100

# A wrong sum: the box is emptied and the question stays.
xdotool mousemove $((mx + answer_box_x)) $((my + answer_box_y)) click 1
xdotool type "$((first + second + 1))"
xdotool mousemove $((mx + check_button_x)) $((my + check_button_y)) click 1
box_empty='[ "$(count_near "$current" $(at 252 258 146 50) 255 0 0 80)" -eq 0 ]'
shot_until arithmetic-wrong "$box_empty"
expect_eq "a wrong sum keeps the question" \
  "$(region_difference "$shots/arithmetic-question.png" "$shots/arithmetic-wrong.png" $(at $operands))" 0
expect_eq "a wrong sum empties the answer box" \
  "$(count_near "$shots/arithmetic-wrong.png" $(at 252 258 146 50) 255 0 0 80)" 0

# The right sum: the next question comes and the box is empty again.
for round in 1 2; do
  xdotool mousemove $((mx + answer_box_x)) $((my + answer_box_y)) click 1
  xdotool type "$((first + second))"
  shot_until arithmetic-typed-$round '[ "$(count_near "$current" $(at 252 258 146 50) 255 0 0 80)" -ge 30 ]'
  expect_at_least "the typed sum shows in red" \
    "$(count_near "$shots/arithmetic-typed-$round.png" $(at 252 258 146 50) 255 0 0 80)" 30
  xdotool mousemove $((mx + check_button_x)) $((my + check_button_y)) click 1
  next_between 1 10; new_first=$drawn; next_between 1 10; new_second=$drawn
  if [ "$first $second" = "$new_first $new_second" ]; then
    shot_until arithmetic-next-$round "$box_empty"
  else
    shot_until arithmetic-next-$round "$box_empty"' && [ "$(region_difference "$shots/arithmetic-typed-$round.png" "$current" $(at $operands))" -ge 50 ]'
  fi
  changed=$(region_difference "$shots/arithmetic-typed-$round.png" "$shots/arithmetic-next-$round.png" $(at $operands))
  if [ "$first $second" = "$new_first $new_second" ]; then
    expect_eq "the same question drawn again ($new_first + $new_second)" "$changed" 0
  else
    expect_at_least "the next question shows ($new_first + $new_second)" "$changed" 50
  fi
  expect_eq "the answer box is empty after a right sum" \
    "$(count_near "$shots/arithmetic-next-$round.png" $(at 252 258 146 50) 255 0 0 80)" 0
  first=$new_first; second=$new_second
done

# The pinyin test: 语文 shows its page; the prompt as it reads for a new character.
tree_toggle 2 2  # 加法 closed again, so that the rows are as listed
tree_select 5
shot_until pinyin-page '[ "$(pixel "$current" $((mx + 321)) $((my + 242)))" = "128,160,128" ]'
expect_eq "the pinyin panel shows" "$(pixel "$shots/pinyin-page.png" $((mx + 321)) $((my + 242)))" "128,160,128"
expect_at_least "a red prompt" "$(count_near "$shots/pinyin-page.png" $(at $prompt) 255 0 0 80)" 30
xdotool mousemove $((mx + pinyin_box_x)) $((my + pinyin_box_y)) click 1

# Two wrong tries: the prompt reads "错了！再来一次吧！", and no message box yet.
for try in 1 2; do
  xdotool type "qqq "
  shot_until pinyin-wrong-$try '[ "$(region_difference "$shots/pinyin-page.png" "$current" $(at $prompt))" -ge 30 ]'
  expect_at_least "wrong try $try changes the prompt" \
    "$(region_difference "$shots/pinyin-page.png" "$shots/pinyin-wrong-$try.png" $(at $prompt))" 30
  expect_at_least "the new prompt is red" "$(count_near "$shots/pinyin-wrong-$try.png" $(at $prompt) 255 0 0 80)" 30
done
expect_eq "the second wrong try leaves the prompt" \
  "$(region_difference "$shots/pinyin-wrong-1.png" "$shots/pinyin-wrong-2.png" $(at $prompt))" 0
expect_eq "no message box before the third try" "$(windows_named '要记住' | wc -l)" 0

# The third wrong try brings the readings in a message box.
xdotool type "qqq "
box=$(wait_for_window '要记住哦') || { echo "FAIL: no message box after three wrong tries"; failures=$((failures + 1)); }
sleep 0.3
shot pinyin-readings-box
if [ -n "$box" ]; then
  expect_eq "the box's title" "$(window_name "$box")" "   要记住哦……"
  xdotool windowactivate --sync "$box" 2>/dev/null
  xdotool key Return
  sleep 0.5
fi
next_character
shot_until pinyin-after-box '[ "$(region_difference "$shots/pinyin-page.png" "$current" $(at $prompt))" -eq 0 ]'
expect_eq "the box has closed" "$(visible_windows_named '要记住' | wc -l)" 0
expect_eq "a new character brings the first prompt back" \
  "$(region_difference "$shots/pinyin-page.png" "$shots/pinyin-after-box.png" $(at $prompt))" 0

# A right answer (the first reading of the new character): the right count reads 1, drawn
# as the wrong count draws its 1.
answer=${readings%% *}
xdotool type "$answer "
next_character
shot_until pinyin-right '[ "$(region_difference "$shots/pinyin-after-box.png" "$current" $(at $right_count_x $right_count_y 15 15))" -ge 5 ]'
expect_at_least "the right count has changed" \
  "$(region_difference "$shots/pinyin-after-box.png" "$shots/pinyin-right.png" $(at $right_count_x $right_count_y 15 15))" 5
/usr/bin/convert "$shots/pinyin-right.png" -crop "15x15+$((mx + right_count_x))+$((my + right_count_y))" +repage "$shots/.right-$$.png"
/usr/bin/convert "$shots/pinyin-right.png" -crop "15x15+$((mx + wrong_count_x))+$((my + wrong_count_y))" +repage "$shots/.wrong-$$.png"
expect_eq "the right count reads 1 like the wrong count" \
  "$(/usr/bin/compare -metric AE "$shots/.right-$$.png" "$shots/.wrong-$$.png" null: 2>&1 | awk '{ printf "%d\n", $1 }')" 0

# 99 more right answers end the test: the summary, then the reward panel.
answers=""
for _ in $(seq 1 99); do
  answers+="${readings%% *} "
  next_character
done
started=$(date +%s)
xdotool type --delay 8 "$answers"
summary=$(wait_for_window '哇噻') || { echo "FAIL: no summary after 100 right answers"; failures=$((failures + 1)); }
echo "100 answers typed in $(( $(date +%s) - started )) s"
# The window manager draws the box's title bar a little after the box is mapped.
shot_until test-summary '[ -z "$summary" ] || [ "$(title_room "$summary" "$current")" != "0 0" ]'
if [ -n "$summary" ]; then
  expect_eq "the summary's title, its line break shown as a blank" \
    "$(window_name "$summary")" "   哇噻！ 你好棒呀！"
  room=$(title_room "$summary" "$shots/test-summary.png")
  expect_at_least "room left of the summary's title" "${room% *}" 8
  expect_at_least "room right of the summary's title" "${room#* }" 8
  xdotool windowactivate --sync "$summary" 2>/dev/null
  xdotool key Return
fi
shot_until reward-panel '[ "$(pixel "$current" $((mx + 381)) $((my + 252)))" = "255,255,255" ]'
expect_eq "the reward panel is white" "$(pixel "$shots/reward-panel.png" $((mx + 381)) $((my + 252)))" "255,255,255"
expect_eq "the reward panel covers the pinyin panel" "$(pixel "$shots/reward-panel.png" $((mx + 241)) $((my + 82)))" "255,255,255"
expect_at_least "哇噻！！！ 你好棒喔！！！ in red" "$(count_near "$shots/reward-panel.png" $(at 203 264 232 32) 255 0 0 60)" 60
expect_at_least "the grey eye-rest line" "$(count_near "$shots/reward-panel.png" $(at 194 319 208 24) 128 128 128 40)" 20

# "停止" hides the panel: the pinyin panel shows again.
xdotool mousemove $((mx + 427)) $((my + 331)) click 1
shot_until reward-stopped '[ "$(pixel "$current" $((mx + 321)) $((my + 242)))" = "128,160,128" ]'
expect_eq "停止 hides the reward panel" "$(pixel "$shots/reward-stopped.png" $((mx + 321)) $((my + 242)))" "128,160,128"

end_with_esc
[ "$failures" -eq 0 ]
