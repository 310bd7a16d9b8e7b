#!/usr/bin/env bash
# "帮助" on a real X server: the help page beside the executable opens in the desktop's web
# browser (here the small browser dillo, made the default for HTML in a home of the test's own).
set -u
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/x11_lib.sh"
failures=0

home=$(mktemp -d)
# The browser leaves helper processes of its own behind; end those that run in the test's home.
end_browser_helpers() {
  for helper in $(pgrep -f 'dpid|\.dpi'); do
    grep -qz "^HOME=$home\$" "/proc/$helper/environ" 2>/dev/null && kill "$helper"
  done
  rm -rf "$home"
}
trap end_browser_helpers EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
mkdir -p "$XDG_CONFIG_HOME"
printf '[Default Applications]\ntext/html=dillo.desktop\n' > "$XDG_CONFIG_HOME/mimeapps.list"

"$program" 2>"$shots/help-stderr.txt" &
pid=$!
main=$(wait_for_window 'P e l l o r y') || { echo "FAIL: no main window"; kill $pid; exit 1; }
place=$(window_place "$main"); mx=${place%,*}; my=${place#*,}

# "帮助" is the tree's last item: a click in the tree, then End selects it.
xdotool mousemove $((mx + 50)) $((my + 50)) click 1
sleep 0.3
xdotool key End
browser=$(wait_for_window 'Dillo' 2>/dev/null) || true
expect_eq "a browser window opened" "$([ -n "$browser" ] && echo yes)" "yes"
if [ -n "$browser" ]; then
  sleep 1
  /usr/bin/import -window root "$shots/help_page.png"
  expect_eq "the browser shows the help page" \
    "$(window_name "$browser" | grep -c '学习机 使用帮助')" "1"
  kill "$(xdotool getwindowpid "$browser")" 2>/dev/null
fi

xdotool windowactivate --sync "$main" 2>/dev/null
end_with_esc
expect_eq "nothing of the browser's on the program's standard error" "$(wc -c < "$shots/help-stderr.txt")" "0"
[ "$failures" -eq 0 ]
