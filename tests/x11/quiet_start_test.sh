#!/usr/bin/env bash
# A run in surroundings that the libraries under the program like to talk about: no sound device,
# then a soundfont whose header is right and whose body is cut off; both without XDG_RUNTIME_DIR.
# Through a page, a song and Esc the program stays silent and says nothing on standard error.
set -u
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/x11_lib.sh"
failures=0

start_window_manager
settings=$(mktemp -d)
trap 'kill $wm 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR" "$settings"' EXIT

# No sound device whatever the machine has: ALSA's default device is on a card that is not
# there, and the sound servers' sockets do not exist.
no_device=(-u SDL_AUDIODRIVER -u ALSA_PCM_CARD ALSA_CARD=31 "PULSE_SERVER=unix:$settings/none"
           "PIPEWIRE_REMOTE=$settings/none" JACK_NO_START_SERVER=1)
head -c 4096 /usr/share/sounds/sf2/default-GM.sf2 > "$settings/damaged.sf2"
damaged_soundfont=("SDL_AUDIODRIVER=dummy" "LEARNBOX_SOUNDFONT=$settings/damaged.sf2")

run_quietly() {
  local name=$1
  shift
  env -u XDG_RUNTIME_DIR "$@" "$program" 2>"$shots/$name-stderr.txt" &
  pid=$!
  main=$(wait_for_window 'P e l l o r y') || { echo "FAIL: $name: no main window"; kill $pid; failures=$((failures + 1)); return; }
  sleep 0.5
  local place
  place=$(window_place "$main"); mx=${place%,*}; my=${place#*,}

  # 语文: the pinyin page, its panel grey-green.
  tree_select 5
  shot_until "$name-pinyin" '[ "$(pixel "$current" $((mx + 501)) $((my + 92)))" = "128,160,128" ]'
  expect_eq "$name: the pinyin page" "$(pixel "$shots/$name-pinyin.png" $((mx + 501)) $((my + 92)))" "128,160,128"
  # 停止, then one row down to 哎哟妈妈: the song is asked for and stays silent.
  tree_select 16
  xdotool key Down
  sleep 1
  expect_eq "$name: a song without sound" "$(kill -0 $pid 2>/dev/null && echo running)" "running"

  end_with_esc "$name: "
  expect_eq "$name: nothing on standard error" "$(cat "$shots/$name-stderr.txt")" ""
}

run_quietly no-sound-device "${no_device[@]}"
run_quietly damaged-soundfont "${damaged_soundfont[@]}"
[ "$failures" -eq 0 ]
