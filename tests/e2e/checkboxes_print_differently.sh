#!/usr/bin/env bash
# Proves that a ticked and an empty Wingdings check box print differently: LibreOffice converts
# an RTF with one "x" (boxed cross) and one "o" (empty box) in the Wingdings font to PDF, the
# check-box font must be the one embedded, and the two boxes, rendered, must differ in ink.
#
# Usage: checkboxes_print_differently.sh [fixture.rtf]
# With TOLVANE5_E2E_KEEP set to a folder, the PDF, the rendered page and the two box crops are
# copied there for a look.
set -euo pipefail
shopt -s inherit_errexit

here=$(cd "$(dirname "$0")" && pwd)
fixture=${1:-$here/../data/rtf/checkboxes.rtf}
dpi=150

fail() {
  echo "checkboxes_print_differently: $*" >&2
  exit 1
}

for tool in soffice pdffonts pdftoppm convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup)"
done
[ -f "$fixture" ] || fail "fixture $fixture not found"

work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane5-checkboxes.XXXXXX")
profile=/tmp/lo-profile-$$
keep() {
  if [ -n "${TOLVANE5_E2E_KEEP:-}" ]; then
    mkdir -p "$TOLVANE5_E2E_KEEP"
    cp "$work"/*.pdf "$work"/*.png "$TOLVANE5_E2E_KEEP"/ 2>/dev/null || true
  fi
  rm -rf "$work" "$profile"
}
trap keep EXIT

cp "$fixture" "$work/checkboxes.rtf"
soffice --headless "-env:UserInstallation=file://$profile" --convert-to pdf \
  --outdir "$work" "$work/checkboxes.rtf" >"$work/soffice.log" 2>&1 \
  || fail "soffice failed: $(cat "$work/soffice.log")"
pdf=$work/checkboxes.pdf
[ -s "$pdf" ] || fail "soffice wrote no PDF: $(cat "$work/soffice.log")"

# The boxes must come from the check-box font, not from a fallback font's blank rectangle.
fonts=$(pdffonts "$pdf")
echo "$fonts"
echo "$fonts" | awk '$1 ~ /\+?Tolvane5CheckBoxes$/ && / yes +yes / {found=1} END {exit !found}' \
  || fail "the check-box font is not embedded; is data/fonts/install-fonts.sh installed?"

pdftoppm -r "$dpi" -f 1 -l 1 -gray -png -singlefile "$pdf" "$work/page"
page=$work/page.png
[ -s "$page" ] || fail "pdftoppm rendered nothing"

# Geometry of the fixture: margins 0.75 in left and 0.5 in top, each paragraph followed by
# 0.5 in, so the first line lies inside 0.4 to 0.95 in from the top and the second inside
# 0.95 to 1.6 in. Both lines carry the same label, and trimming a band leaves the box at its
# left edge; the box's ink is about 7.2 pt wide and the label begins about 11 pt after it.
px() { awk -v inches="$1" -v dpi="$dpi" 'BEGIN { printf "%d", inches * dpi }'; }
box_width=$(awk -v dpi="$dpi" 'BEGIN { printf "%d", 9 * dpi / 72 }')
left=$(px 0.6)
width=$(px 3.0)

# Prints the mean brightness (0 black, 1 white), width and height of the ink of the box at the
# left of one band.
box_ink() {
  local top=$1 height=$2 name=$3
  convert "$page" -crop "${width}x${height}+${left}+${top}" +repage -trim +repage \
    -crop "${box_width}x${height}+0+0" +repage -trim +repage "$work/$name.png"
  convert "$work/$name.png" -format '%[fx:mean] %w %h' info:
}

read -r ticked ticked_w ticked_h <<<"$(box_ink "$(px 0.4)" "$(px 0.55)" ticked)"
read -r empty empty_w empty_h <<<"$(box_ink "$(px 0.95)" "$(px 0.65)" empty)"
echo "ticked box: ${ticked_w}x${ticked_h} px, mean brightness $ticked"
echo "empty box: ${empty_w}x${empty_h} px, mean brightness $empty"

# Both are boxes of the same size (the 10 pt box is about 7 pt wide and high), both show ink,
# and the cross adds clearly more ink than the empty frame has.
awk -v t="$ticked" -v e="$empty" -v tw="$ticked_w" -v th="$ticked_h" -v ew="$empty_w" \
  -v eh="$empty_h" -v least="$(awk -v dpi="$dpi" 'BEGIN { print 5 * dpi / 72 }')" 'BEGIN {
  if (tw < least || th < least || ew < least || eh < least) { print "a box is too small"; exit 1 }
  if (tw - ew > 1 || ew - tw > 1 || th - eh > 1 || eh - th > 1) { print "the two boxes differ in size"; exit 1 }
  inkT = 1 - t; inkE = 1 - e
  if (inkE < 0.1) { print "the empty box printed no visible frame"; exit 1 }
  if (inkT < 1.3 * inkE) { print "the ticked and the empty box print alike"; exit 1 }
}' || fail "ticked ${ticked_w}x${ticked_h} mean $ticked, empty ${empty_w}x${empty_h} mean $empty"

echo "checkboxes_print_differently: ticked and empty boxes print differently"
