#!/usr/bin/env bash
# Regenerates the built-in sounds: the praise sound and the four songs, under content/media/;
# then measures the songs' balance part by part.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
/usr/bin/python3 "$here/make_praise.py"
/usr/bin/python3 "$here/make_songs.py"
/usr/bin/python3 "$here/measure_parts.py"
