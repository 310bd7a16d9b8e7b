#!/usr/bin/env bash
# Checks the built-in pictures with ImageMagick, independently of the generators and of the
# program's own tests: format, size, frame count, per-frame delays, disposal, transparency,
# loop count, JPEG colour space and interlacing, BMP and ICO colour depth.
# Usage: check_pictures.sh [media folder]
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
media="${1:-$here/../../content/media}"
identify=${IDENTIFY:-/usr/bin/identify}
failures=0

fail() { echo "FAIL $1: $2"; failures=$((failures + 1)); }

repeat() { local n=$1 value=$2 out=(); for ((i = 0; i < n; i++)); do out+=("$value"); done; echo "${out[*]}"; }

# file, width, height, delays (centiseconds, one per frame), disposal, transparent, loop
# loop: "none" for no NETSCAPE block, else ImageMagick's count of plays (0: forever; n: n+1 for
# a stored repeat count of n).
check_gif() {
  local file=$1 width=$2 height=$3 delays=$4 disposal=$5 transparent=$6 loop=$7
  local path="$media/$file"
  [ -f "$path" ] || { fail "$file" "missing"; return; }
  local frames
  frames=$("$identify" -format '%m %w %h %T %D %A\n' "$path" 2>&1) || { fail "$file" "$frames"; return; }
  # Each kind of mismatch is reported once, at the first frame that shows it.
  local got_delays=() seen="" frame=0 format w h delay dispose alpha
  once() { case " $seen " in *" $1 "*) ;; *) seen="$seen $1"; fail "$file" "frame $frame: $2" ;; esac; }
  while read -r format w h delay dispose alpha; do
    [ "$format" = GIF ] || once format "format $format"
    [ "$w x $h" = "$width x $height" ] || once size "size $w x $h, want $width x $height"
    [ "$dispose" = "$disposal" ] || once disposal "disposal $dispose, want $disposal"
    [ "$alpha" = "$transparent" ] || once alpha "transparency $alpha, want $transparent"
    got_delays+=("$delay")
    frame=$((frame + 1))
  done <<<"$frames"
  [ "${got_delays[*]}" = "$delays" ] || fail "$file" "delays '${got_delays[*]}', want '$delays'"
  local iterations
  iterations=$("$identify" -verbose "$path" | sed -n 's/^ *Iterations: *//p' | head -n 1)
  [ "${iterations:-none}" = "$loop" ] || fail "$file" "iterations ${iterations:-none}, want $loop"
}

check_version() {
  local file=$1 version=$2
  [ "$(head -c 6 "$media/$file")" = "$version" ] || fail "$file" "not $version"
}

check_gif splash.gif 200 197 "0" Undefined False none
check_gif fairy.gif 100 160 "20 20 20" Background True 0
check_version fairy.gif GIF89a
check_gif banner.gif 528 29 "$(repeat 19 0)" Undefined False 0
check_version banner.gif GIF89a
check_gif minimise.gif 32 32 "0" Undefined True none
check_gif close.gif 16 16 "0" Undefined True none
check_gif smiley.gif 32 32 "$(repeat 8 60)" Background True 0
check_version smiley.gif GIF89a
check_gif reward_15.gif 36 40 "40 $(repeat 11 20)" Background True 0
check_gif reward_14.gif 26 40 "40 $(repeat 10 20) 40" Background True 0
check_gif reward_13.gif 22 36 "150 23 23 30 23 23 23" Background True 10001
check_gif reward_12.gif 34 40 "40 $(repeat 10 20)" Background True 0
check_gif reward_11.gif 26 40 "40 $(repeat 11 20)" Background True 0
check_gif reward_10.gif 44 40 "40 $(repeat 17 20)" Background True 0
for n in 10 11 12 13 14 15; do check_version "reward_$n.gif" GIF89a; done
check_gif background1.gif 400 400 "0" Undefined True none
check_version background1.gif GIF89a
check_gif colour_close.gif 16 16 "0" Undefined False none
check_version colour_close.gif GIF87a

palette_entries() { "$identify" -verbose "$media/$1" | sed -n 's/^ *Colormap entries: *//p' | head -n 1; }
[ "$(palette_entries background1.gif)" = 256 ] || fail background1.gif "palette is not 256 entries"
[ "$(palette_entries colour_close.gif)" = 128 ] || fail colour_close.gif "palette is not 128 entries"

# file, width, height, colour space
check_jpeg() {
  local file=$1 width=$2 height=$3 space=$4
  local got
  got=$("$identify" -format '%m %w %h %[colorspace] %[interlace] %z' "$media/$file" 2>&1)
  [ "$got" = "JPEG $width $height $space None 8" ] || fail "$file" "'$got'"
}
check_jpeg poem_panel.jpg 1024 198 Gray
check_jpeg background2.jpg 1024 768 sRGB
check_jpeg background3.jpg 1024 768 sRGB
check_jpeg background4.jpg 640 480 sRGB

# Bits per pixel of a BMP lie at byte 28 of the file.
check_bmp() {
  local file=$1 width=$2 height=$3
  local got bpp
  got=$("$identify" -format '%m %w %h' "$media/$file" 2>&1)
  [ "$got" = "BMP $width $height" ] || fail "$file" "'$got'"
  bpp=$(od -An -tu2 -j28 -N2 "$media/$file" | tr -d ' ')
  [ "$bpp" = 32 ] || fail "$file" "$bpp bits per pixel"
}
check_bmp title_end.bmp 305 100
check_bmp menu_icons.bmp 288 15

# ImageMagick gives an icon's colour depth as its depth.
check_ico() {
  local file=$1 depth=$2
  local got
  got=$("$identify" -format '%m %w %h %z %n' "$media/$file" 2>&1)
  [ "$got" = "ICO 32 32 $depth 1" ] || fail "$file" "'$got'"
}
check_ico program.ico 8
check_ico emblem.ico 4

if [ "$failures" -ne 0 ]; then
  echo "$failures picture check(s) failed"
  exit 1
fi
echo "all pictures pass"
