#!/usr/bin/env bash
# Installs the Debian packages that learnbox needs: `setup.sh run` those to build and run the
# program, `setup.sh` (or `setup.sh run test`) also those of the tests, the tools and the
# benchmarks. Safe to run again: packages already present are left alone.
set -euo pipefail

run_packages=(
  # build
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libsdl2-mixer-dev libfluidsynth-dev libgif-dev libjpeg62-turbo-dev libasound2-dev libglib2.0-dev
  # run: fonts that stand in for the Windows faces, the toolkit's own texts in Chinese, the MIDI
  # soundfont, the desktop's open action
  fonts-arphic-uming fonts-arphic-ukai fonts-wqy-zenhei fonts-dejavu-core fonts-dejavu-extra
  qt6-translations-l10n
  timgm6mb-soundfont xdg-utils
)
test_packages=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # tests and tools: a real X server, input, screenshots, sound measuring, the Unihan data, generators
  xvfb xauth xdotool openbox imagemagick x11-utils sox fluidsynth unicode-data clang python3 procps
  # a small web browser, for the help page opened for real in a test
  dillo
  # benchmarks: peak memory
  time
  # media generators: MIDI files for the songs
  python3-mido
  # tools: the picture generators (antialiased drawing, image arrays, JPEG encoding)
  python3-cairo python3-pil python3-numpy
)

sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=(run test)
packages=()
for set in "${sets[@]}"; do
  case $set in
    run) packages+=("${run_packages[@]}") ;;
    test) packages+=("${test_packages[@]}") ;;
    *) echo "setup.sh: unknown package set '$set' (run, test)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# apt's questions are answered with their defaults, also through sudo, which keeps only a few
# variables of the caller's environment.
apt_get() {
  if [ "$(id -u)" -eq 0 ]; then
    env DEBIAN_FRONTEND=noninteractive apt-get "$@"
  elif command -v sudo >/dev/null; then
    sudo env DEBIAN_FRONTEND=noninteractive apt-get "$@"
  else
    echo "setup.sh: installing ${missing[*]} needs root or sudo" >&2
    exit 1
  fi
}
update_lists() { apt_get update -qq; }
install_missing() { apt_get install -y -q --no-install-recommends "${missing[@]}"; }

# A fresh system has no package lists, and old ones may lack a package: fetch them first then.
apt-get install -s -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1 || update_lists
install_missing || { update_lists && install_missing; }
