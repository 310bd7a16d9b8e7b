#!/usr/bin/env bash
# What the program says when it cannot be used as it should: without a desktop, or with one that
# does not answer, one line and exit code 1 (not the toolkit's abort); without a font that draws Chinese, one line and it goes on.
# A platform that needs no display (the tests' offscreen one) starts with nothing to say.
set -u
program=$1
failures=0
source "$(dirname "$0")/x11_lib.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Runs the program without a desktop until it ends, or until a second after it has said
# something (at most 10 s), or for 6 s while it says nothing: sets code ("running" when it was
# still running) and leaves its standard error in $out/stderr.
run_for_a_while() {
  : >"$out/stderr"  # before the program starts: the check below must not read the last run's
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM SDL_AUDIODRIVER=dummy "$@" \
    "$program" >"$out/stdout" 2>"$out/stderr" &
  local pid=$! waited=0 said=""
  while kill -0 $pid 2>/dev/null && [ $waited -lt 100 ]; do
    [ -z "$said" ] && [ -s "$out/stderr" ] && said=$waited
    [ -n "$said" ] && [ $((waited - said)) -ge 10 ] && break
    [ -z "$said" ] && [ $waited -ge 60 ] && break
    sleep 0.1
    waited=$((waited + 1))
  done
  if kill -0 $pid 2>/dev/null; then
    code=running
    kill $pid
    wait $pid 2>/dev/null
  else
    wait $pid
    code=$?
  fi
}

no_desktop="learnbox 需要图形桌面才能运行（没有 DISPLAY 或 WAYLAND_DISPLAY）。 learnbox needs a graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)."
for platform in "" xcb "wayland;xcb"; do
  run_for_a_while ${platform:+QT_QPA_PLATFORM=$platform}
  expect_eq "no desktop, platform '$platform': exit code" "$code" 1
  expect_eq "no desktop, platform '$platform': the one line" "$(cat "$out/stderr")" "$no_desktop"
  expect_eq "no desktop, platform '$platform': nothing else" "$(cat "$out/stdout")" ""
done

# A desktop named that nothing answers: the same one line, naming it.
run_for_a_while DISPLAY=:4242
expect_eq "an unreachable display: exit code" "$code" 1
expect_eq "an unreachable display: the one line" "$(cat "$out/stderr")" \
  "learnbox 连接不上图形桌面（DISPLAY=:4242）。 learnbox could not reach the graphical desktop (DISPLAY=:4242)."

run_for_a_while QT_QPA_PLATFORM=offscreen
expect_eq "offscreen: still running" "$code" running
expect_eq "offscreen: nothing on standard error" "$(cat "$out/stderr")" ""

# A font configuration of Latin faces only.
cat >"$out/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>$out/font-cache</cachedir></fontconfig>
CONF
run_for_a_while QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$out/fonts.conf"
expect_eq "no Chinese font: still running" "$code" running
expect_eq "no Chinese font: the one line" "$(cat "$out/stderr")" \
  "learnbox 找不到能显示中文的字体，文字会显示成方框（请安装 fonts-wqy-zenhei）。 learnbox found no font that draws Chinese: texts show as boxes (install fonts-wqy-zenhei)."
[ "$failures" -eq 0 ]
