#!/usr/bin/env bash
# Installs every Debian package that learnbox needs to build, to run and to be tested.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libsdl2-mixer-dev libfluidsynth-dev libgif-dev libjpeg62-turbo-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # run: fonts that stand in for the Windows faces, the MIDI soundfont, the desktop's open action
  fonts-arphic-uming fonts-arphic-ukai fonts-wqy-zenhei fonts-dejavu-core fonts-dejavu-extra
  qt6-translations-l10n
  timgm6mb-soundfont xdg-utils
  # tests and tools: a real X server, input, screenshots, sound measuring, the Unihan data, generators
  xvfb xauth xdotool openbox imagemagick x11-utils sox fluidsynth unicode-data clang python3
  # a small web browser, for the help page opened for real in a test
  dillo
  # benchmarks: peak memory
  time
  # media generators: MIDI files for the songs
  python3-mido
  # tools: the picture generators (antialiased drawing, image arrays, JPEG encoding)
  python3-cairo python3-pil python3-numpy
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

export DEBIAN_FRONTEND=noninteractive
if ! as_root apt-get install -y --no-install-recommends "${missing[@]}"; then
  as_root apt-get update
  as_root apt-get install -y --no-install-recommends "${missing[@]}"
fi
