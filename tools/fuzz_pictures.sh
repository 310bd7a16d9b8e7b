#!/usr/bin/env bash
# Builds the picture decoder with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs it for a bounded time (seconds, default 60) on a corpus seeded with small pictures of
# every format. Not part of the tests; crashes are left as crash-* files in the work folder.
#   bash tools/fuzz_pictures.sh [seconds] [work folder]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
work=${2:-build-fuzz}
mkdir -p "$work/corpus" "$work/seeds"

flags=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I.)
clang -g -O1 -fPIC -fsanitize=fuzzer-no-link,address,undefined -I. -c runtime/pictures/jpeg_decode.c \
  -o "$work/jpeg_decode.o"
# shellcheck disable=SC2046
clang++ "${flags[@]}" $(pkg-config --cflags Qt6Gui) \
  tools/fuzz/picture_fuzzer.cpp runtime/pictures/picture.cpp runtime/pictures/gif_decode.cpp \
  "$work/jpeg_decode.o" $(pkg-config --libs Qt6Gui) -lgif -ljpeg -o "$work/picture_fuzzer"

if [ -z "$(ls -A "$work/seeds")" ]; then
  s=$work/seeds
  /usr/bin/convert -size 24x16 gradient:red-blue "$s/still.gif"
  /usr/bin/convert -delay 20 -dispose Background -size 16x16 xc:red -size 8x8 xc:none \
    -page +4+4 xc:blue -loop 0 "$s/animated.gif"
  /usr/bin/convert -size 20x10 xc:white -fill green -draw 'circle 5,5 8,8' -transparent white \
    -interlace GIF "$s/interlaced.gif"
  /usr/bin/convert -size 32x24 plasma:fractal -quality 80 "$s/baseline.jpg"
  /usr/bin/convert -size 32x24 plasma:fractal -interlace JPEG "$s/progressive.jpg"
  /usr/bin/convert -size 32x24 gradient: -colorspace Gray "$s/grey.jpg"
  /usr/bin/convert -size 12x6 gradient:red-blue -alpha set -channel A -evaluate set 50% \
    -define bmp:format=bmp4 "$s/alpha.bmp"
  /usr/bin/convert -size 12x6 gradient:red-blue -type Palette BMP3:"$s/palette.bmp"
  /usr/bin/convert -size 16x16 xc:yellow -colors 16 "$s/small.ico"
  /usr/bin/convert -size 32x32 plasma:fractal -colors 256 "$s/palette.ico"
fi

export QT_QPA_PLATFORM=offscreen
"$work/picture_fuzzer" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" "$work/seeds"
