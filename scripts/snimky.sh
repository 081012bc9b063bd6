#!/usr/bin/env bash
# Remakes the pictures of the guide (doc/prirucka/obrazky/*.png) from the real
# windows: the program's windows are opened on the sample race under Xvfb and
# saved, then reduced to a small palette so that they stay small in the
# repository. Needs a build (build/), Xvfb, openbox and ImageMagick.
#   bash scripts/snimky.sh            (display :99)
#   SNIMKY_DISPLAY=:46 bash scripts/snimky.sh
set -euo pipefail
koren="$(cd "$(dirname "$0")/.." && pwd)"
program="$koren/build/scripts/snimky/trasomat-snimky"
zavod="$koren/tests/data/ukazkovy-zavod.dat"
cil="$koren/doc/prirucka/obrazky"
displej="${SNIMKY_DISPLAY:-:99}"

cmake --build "$koren/build" --target trasomat-snimky
Xvfb "$displej" -screen 0 1366x768x24 -nolisten tcp &
xvfb=$!
trap 'kill "$xvfb" ${wm:-} 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$displej" openbox >/dev/null 2>&1 &
wm=$!
sleep 1

docasne="$(mktemp -d)"
DISPLAY="$displej" QT_QPA_PLATFORM=xcb "$program" "$zavod" "$docasne"
mkdir -p "$cil"
for obrazek in "$docasne"/*.png; do
    convert "$obrazek" -colors 64 -strip "PNG8:$cil/$(basename "$obrazek")"
done
rm -rf "$docasne"
ls -l "$cil"
