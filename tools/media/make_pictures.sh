#!/usr/bin/env bash
# Draws every built-in picture into content/media/ (or the folder given), then checks them.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../../content/media}"
# Debian's own interpreter: it is the one that sees the python3-cairo, -pil and -numpy packages.
/usr/bin/python3 "$here/make_pictures.py" "$out"
bash "$here/check_pictures.sh" "$out"
