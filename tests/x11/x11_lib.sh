# Helpers for tests that run a program on a real X server (Xvfb), drive it with xdotool and look
# at screenshots. Sourced by the test scripts; each runs on an X server of its own (on_own_x_server.sh).

# The colour of one pixel of a screenshot, as "R,G,B".
pixel() {
  /usr/bin/convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# The title of a window as its _NET_WM_NAME holds it. That property is UTF-8 in every locale,
# while WM_NAME (which xdotool's search reads) follows the program's locale and is raw bytes
# under the POSIX one.
window_name() {
  LC_ALL=C.UTF-8 xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# The ids of the windows whose title contains TEXT (a plain text, not a pattern): the window
# manager's clients and, without a window manager, the windows right under the root.
windows_named() {
  local id
  for id in $(xprop -root -notype _NET_CLIENT_LIST 2>/dev/null | sed -n 's/^_NET_CLIENT_LIST: window id # //p' | tr -d ,) \
            $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    window_name "$id" | grep -qF -- "$1" && printf '%d\n' "$id"
  done | sort -un
}

# The viewable windows among those of windows_named.
visible_windows_named() {
  local id
  for id in $(windows_named "$1"); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' && echo "$id"
  done
}

# Waits (at most 20 s) for a viewable window whose title contains TEXT, and prints its id.
wait_for_window() {
  local id
  for _ in $(seq 1 200); do
    id=$(visible_windows_named "$1" | head -n 1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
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

# As expect_eq, for what the program shows a little after the input: COMMAND (shell code) is run
# again and again, for at most 3 s, until it prints EXPECTED; its last output is checked.
expect_soon() {
  local name=$1 command=$2 expected=$3 got
  for _ in $(seq 1 30); do
    got=$(eval "$command")
    [ "$got" = "$expected" ] && break
    sleep 0.1
  done
  expect_eq "$name" "$got" "$expected"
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

# A screenshot of the whole screen, kept under the given name.
shot() {
  /usr/bin/import -window root "$shots/$1.png"
}

# Whether a region (X Y W H) looks the same in two screenshots: prints the number of pixels that
# differ.
region_difference() {
  local a=$1 b=$2 x=$3 y=$4 w=$5 h=$6
  /usr/bin/convert "$a" -crop "${w}x${h}+${x}+${y}" +repage "$shots/.crop-$$-a.png"
  /usr/bin/convert "$b" -crop "${w}x${h}+${x}+${y}" +repage "$shots/.crop-$$-b.png"
  /usr/bin/compare -metric AE "$shots/.crop-$$-a.png" "$shots/.crop-$$-b.png" null: 2>&1 | awk '{ printf "%d\n", $1 }'
  rm -f "$shots/.crop-$$-a.png" "$shots/.crop-$$-b.png"
}

# The program's draws replayed for a seed (the draws helper as a coprocess): next_character
# sets $readings to the readings of the next test character, next_between LOW HIGH sets $drawn.
start_draws() {
  coproc DRAWS { "$1" "$2"; }
}
next_character() {
  echo character >&"${DRAWS[1]}"
  read -r readings <&"${DRAWS[0]}"
}
next_between() {
  echo "between $1 $2" >&"${DRAWS[1]}"
  read -r drawn <&"${DRAWS[0]}"
}

# The menu tree of the main window at $mx,$my: rows are 18 pixels high from its top; the rows
# while only the root and the second level are expanded:
#   0 总目录  1 数学  2 加法  3 减法  4 乘法  5 语文  6 拼音汉字测试  7 唐诗选辑1  8 唐诗选辑2
#   9 背景  10-13 图片.1-4  14 背景色  15 音乐  16 停止  17 哎哟妈妈 ... 21 帮助
# tree_select ROW clicks a row's text; tree_toggle ROW LEVEL clicks the expand arrow of a row
# whose item lies LEVEL levels under the root.
tree_row_y() { echo $((my + 50 + 18 * $1)); }
tree_select() {
  xdotool mousemove $((mx + 85)) "$(tree_row_y "$1")" click 1
  sleep 0.3
}
tree_toggle() {
  xdotool mousemove $((mx + 4 + 6 * $2)) "$(tree_row_y "$1")" click 1
  sleep 0.3
}

# Starts a window manager, gone when the script ends: sets wm. XDG_RUNTIME_DIR becomes a fresh
# private folder, so that Qt has nothing to say about it.
start_window_manager() {
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  openbox >/dev/null 2>&1 &
  wm=$!
  trap 'kill $wm 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
  sleep 0.5
}

# Waits for the splash window of the program $pid and for it to be drawn (a window may be mapped
# before it has been painted: its white ground under the credit tells), in screenshot NAME:
# sets splash, sx and sy.
wait_for_splash() {
  for _ in $(seq 1 100); do
    splash=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$splash" ] && break
    sleep 0.05
  done
  sx=$(( (1024 - 262) / 2 )); sy=$(( (768 - 194) / 2 ))
  shot_until "$1" '[ "$(pixel "$current" $((sx + 80)) $((sy + 185)))" = "255,255,255" ]'
}

# Starts a window manager and the program (with the seed given, its standard error into
# $shots/NAME-stderr.txt) and waits for its main window: sets wm, pid, main, mx and my.
start_program() {
  local program=$1 seed=$2 name=$3
  start_window_manager
  LEARNBOX_TEST_SEED=$seed "$program" 2>"$shots/$name-stderr.txt" &
  pid=$!
  main=$(wait_for_window 'P e l l o r y') || { echo "FAIL: no main window"; kill $pid; exit 1; }
  sleep 0.5
  local place
  place=$(window_place "$main"); mx=${place%,*}; my=${place#*,}
}

# Takes the screenshot NAME again and again, for at most 3 s, until the condition holds; the
# condition is shell code that finds the screenshot in $current. A check made afterwards sees
# the program after it has caught up with the input, also on a slow build.
shot_until() {
  local name=$1 condition=$2
  current="$shots/$name.png"
  for _ in $(seq 1 30); do
    shot "$name"
    eval "$condition" && return 0
    sleep 0.1
  done
  return 1
}

# The free room on either side of a window's title text in the window manager's title bar, in
# screenshot SHOT, as "LEFT RIGHT": the blank columns between the window's icon and the text,
# and between the text and the first title button (the last three marks on the bar). A title
# that the window manager had to shorten fills its room and leaves next to none.
title_room() {
  local id=$1 shot=$2 place x y width top
  place=$(window_place "$id"); x=${place%,*}; y=${place#*,}
  width=$(xwininfo -id "$id" | awk '/Width:/{print $NF}')
  top=$(xprop -id "$id" _NET_FRAME_EXTENTS | awk -F', ' '{print $3}')
  /usr/bin/convert "$shot" -crop "${width}x$((top - 2))+${x}+$((y - top + 1))" +repage -depth 8 txt:- |
    awk -F'[(),: ]+' -v w="$width" 'NR > 1 { split($1, a, ","); if ($3 > 235 && $4 > 235 && $5 > 235) ink[a[1]] = 1 }
      END {
        n = 0; inside = 0
        for (c = 0; c < w; c++) {
          if (ink[c] && !inside) { n++; start[n] = c; inside = 1 }
          if (!ink[c] && inside) { finish[n] = c - 1; inside = 0 }
        }
        if (inside) finish[n] = w - 1
        # Marks closer than 6 columns belong to one piece: the icon, the text, each button.
        p = 0
        for (i = 1; i <= n; i++) {
          if (p > 0 && start[i] - last[p] <= 6) { last[p] = finish[i] } else { p++; first[p] = start[i]; last[p] = finish[i] }
        }
        if (p < 5) { print "0 0"; exit }
        print first[2] - last[1] - 1, first[p - 2] - last[p - 3] - 1
      }'
}

# A drag of window $main (at $mx,$my) by its background in small steps with time between them,
# as a hand makes it: the window moves by the drag, 50,30. LABEL names the check.
drag_by_background() {
  local where=$1
  xdotool mousemove $((mx + 104)) $((my + 200))
  sleep 0.2
  xdotool mousedown 1
  sleep 0.3
  for step in 1 2 3 4 5; do
    xdotool mousemove $((mx + 104 + 10 * step)) $((my + 200 + 6 * step))
    sleep 0.15
  done
  sleep 0.3
  xdotool mouseup 1
  expect_soon "$where: dragged by the background" 'window_place "$main"' "$((mx + 50)),$((my + 30))"
}

# The colour window of program $pid (145 x 68), waited for at most 5 s; prints its id.
find_colour_window() {
  local w
  for _ in $(seq 1 50); do
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      if [ "$(xwininfo -id "$w" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w"x"h}')" = "145x68" ]; then
        echo "$w"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# Opens the colour window's picker popup (the window centred at $cx,$cy) and waits until pixel
# X Y of screenshot NAME shows colour R,G,B; a click that came before the window took clicks is
# given again, twice at most.
open_colour_popup() {
  local name=$1 x=$2 y=$3 colour=$4
  for _ in 1 2 3; do
    xdotool mousemove $((cx + 72)) $((cy + 41)) click 1
    shot_until "$name" '[ "$(pixel "$current" '"$x"' '"$y"')" = "'"$colour"'" ]' && return 0
  done
  return 1
}

# Closes the colour window $colour_window (if there is one) with Esc and gives the focus back to
# the main window $main.
close_colour_window() {
  [ -n "${colour_window:-}" ] && xdotool windowactivate "$colour_window" 2>/dev/null
  sleep 0.3
  xdotool key Escape
  sleep 0.5
  xdotool windowactivate "$main" 2>/dev/null
  sleep 0.3
}

# Esc on the focused main window ends program $pid: its exit code is 0. PREFIX, if given, goes
# before the check's name.
end_with_esc() {
  xdotool key --clearmodifiers Escape
  wait_for_exit "$pid"
  expect_eq "${1:-}exit code after Esc" "$exit_code" "0"
}
