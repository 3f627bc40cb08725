#!/usr/bin/env bash
# Installs Tolvane5's check-box font and the fontconfig alias that makes "Wingdings" resolve to
# it, then refreshes the font cache. Runs as root; safe to run again.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
font_dir=/usr/local/share/fonts/tolvane5
conf_dir=/etc/fonts/conf.d
family="Tolvane5 Check Boxes"

for tool in cmp fc-cache fc-match install; do
  if ! command -v "$tool" >/dev/null; then
    echo "install-fonts: $tool is missing (install fontconfig, coreutils and diffutils)" >&2
    exit 1
  fi
done

installed() {
  cmp -s "$here/Tolvane5CheckBoxes.ttf" "$font_dir/Tolvane5CheckBoxes.ttf" \
    && cmp -s "$here/LICENSE-DejaVu.txt" "$font_dir/LICENSE-DejaVu.txt" \
    && cmp -s "$here/60-tolvane5-wingdings.conf" "$conf_dir/60-tolvane5-wingdings.conf"
}

if [ "$(id -u)" -ne 0 ]; then
  if installed; then
    echo "install-fonts: the check-box font and its alias are installed already"
    exit 0
  fi
  echo "install-fonts: installing into $font_dir and $conf_dir needs root" >&2
  exit 1
fi

install -d -m 0755 "$font_dir"
install -m 0644 "$here/Tolvane5CheckBoxes.ttf" "$here/LICENSE-DejaVu.txt" "$font_dir/"
install -d -m 0755 "$conf_dir"
install -m 0644 "$here/60-tolvane5-wingdings.conf" "$conf_dir/60-tolvane5-wingdings.conf"
# -f: a font replaced in place keeps the folder's time stamp, so only a forced scan sees it.
fc-cache -f "$font_dir"
fc-cache

resolved=$(fc-match -f '%{family}' Wingdings)
case ",$resolved," in
  *",$family,"*) echo "install-fonts: Wingdings resolves to $family" ;;
  *)
    echo "install-fonts: Wingdings resolves to \"$resolved\", not \"$family\"; is $conf_dir read by fontconfig?" >&2
    exit 1
    ;;
esac
