#!/usr/bin/env bash
# Renders the application icon's PNG sizes into hicolor/<size>x<size>/apps/tolvane5.png, the
# layout of the icon theme they are installed into. The PNGs are committed: run this after
# changing tolvane5.svg or tolvane5-small.svg. Needs rsvg-convert (Debian: librsvg2-bin).
# The smallest sizes come from tolvane5-small.svg, drawn on a pixel grid so they stay sharp.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v rsvg-convert >/dev/null; then
  echo "render-icons: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
  exit 1
fi

for size in 16 22 24 32 48 64 128 256; do
  source=$here/tolvane5.svg
  ((size <= 24)) && source=$here/tolvane5-small.svg
  out=$here/hicolor/${size}x${size}/apps
  mkdir -p "$out"
  rsvg-convert --width "$size" --height "$size" --format png "$source" --output "$out/tolvane5.png"
  echo "render-icons: $out/tolvane5.png"
done
