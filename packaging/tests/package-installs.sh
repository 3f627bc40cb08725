#!/usr/bin/env bash
# Builds the Debian package, checks its control data and contents, unpacks it into a scratch
# root and runs the programs from there: the installed programs must find their data beside
# themselves. Nothing is installed on this machine and nothing touches the real home folder.
#
#   package-installs.sh CPACK BUILD_DIR SOURCE_DIR
set -euo pipefail

cpack=$1
build=$2
source=$3

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tolvane5-package.XXXXXX")
desktop_pid=
cleanup() {
  if [ -n "$desktop_pid" ]; then
    kill "$desktop_pid" 2>/dev/null || true
    wait "$desktop_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
fail() {
  echo "package_installs: FAIL: $*" >&2
  failures=$((failures + 1))
}
stop() {
  echo "package_installs: FAIL: $*" >&2
  exit 1
}
note() { echo "package_installs: $*"; }

for tool in dpkg dpkg-deb readelf cmp file; do
  command -v "$tool" >/dev/null || stop "$tool is missing (scripts/setup installs it)"
done

# --- build the package -------------------------------------------------------------------------
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" \
  >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  stop "cpack could not build the package"
fi
shopt -s nullglob
debs=("$scratch"/package/tolvane5_*.deb)
shopt -u nullglob
((${#debs[@]} == 1)) || stop "cpack wrote ${#debs[@]} packages named tolvane5_*.deb, not one"
deb=${debs[0]}
note "built $(basename "$deb"), $(stat -c %s "$deb") bytes"

# The desktop program is packaged whenever the build made it.
desktop=false
[ -x "$build/bin/tolvane5" ] && desktop=true

# --- control data ------------------------------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ "$(field Package)" = tolvane5 ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version-1" ] || fail "Version is '$(field Version)', not '$version-1'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] \
  || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "the package names no maintainer"
depends=", $(field Depends),"
recommends=", $(field Recommends),"
depends_on() { [[ "$depends" =~ ,\ $1[\ ,] ]]; }
for package in fonts-liberation2 fontconfig libqt6core6; do
  depends_on "$package" || fail "Depends lacks $package: $depends"
done
[[ "$recommends" == *"libreoffice-writer"* ]] || fail "Recommends lacks LibreOffice Writer"

# --- contents ----------------------------------------------------------------------------------
dpkg-deb --contents "$deb" >"$scratch/contents"
if awk '$2 != "root/root"' "$scratch/contents" | grep -q .; then
  fail "entries not owned by root: $(awk '$2 != "root/root" {print $6}' "$scratch/contents")"
fi
if awk '{print $6}' "$scratch/contents" | grep -E '^\./(home|root|tmp|usr/local)(/|$)'; then
  fail "the package installs into a home, a scratch folder or /usr/local"
fi

root=$scratch/root
dpkg --extract "$deb" "$root"
program=$root/opt/tolvane5

must_be_file() { [ -f "$root/$1" ] || fail "the package lacks /$1"; }
must_link_to() {
  if [ ! -L "$root/$1" ]; then
    fail "/$1 is not a link"
  elif [ "$(readlink "$root/$1")" != "$2" ]; then
    fail "/$1 points to $(readlink "$root/$1"), not $2"
  fi
}
same_as() { cmp -s "$1" "$root/$2" || fail "/$2 differs from $1"; }

[ -x "$program/tolvane5-cli" ] || fail "/opt/tolvane5/tolvane5-cli is missing or not executable"
must_link_to usr/bin/tolvane5-cli /opt/tolvane5/tolvane5-cli

# Every installed data file lies beside the programs; the font goes elsewhere.
while IFS= read -r -d '' file; do
  must_be_file "opt/tolvane5/${file#"$source/data/"}"
done < <(find "$source/data" -path "$source/data/fonts" -prune -o -type f -print0)
for folder in RTF DAT PSF examples; do
  [ -d "$program/$folder" ] || fail "the program folder lacks $folder/"
done
[ ! -e "$program/fonts" ] || fail "the font folder is installed into the program folder"

must_be_file opt/tolvane5/tolvane5.pdf
if command -v pdftotext >/dev/null && [ -f "$program/tolvane5.pdf" ]; then
  manual=$(pdftotext "$program/tolvane5.pdf" - 2>/dev/null || true)
  for words in "Installing Tolvane5" "A wrongful-death case, step by step" \
    "Where your files are" "Previewing and printing"; do
    [[ "$manual" == *"$words"* ]] || fail "the manual lacks the section \"$words\""
  done
  # The pictures of the program are in the manual, not left behind as links.
  pictures=$(pdfimages -list "$program/tolvane5.pdf" 2>/dev/null | tail -n +3 | wc -l)
  ((pictures > 0)) || fail "the manual shows no pictures"
fi
# Help > Tutorial opens the tutorial from the program folder.
must_be_file opt/tolvane5/Help/tutorial/tutorial_toc.htm

alias_conf=60-tolvane5-wingdings.conf
same_as "$source/data/fonts/Tolvane5CheckBoxes.ttf" \
  usr/share/fonts/truetype/tolvane5/Tolvane5CheckBoxes.ttf
same_as "$source/data/fonts/$alias_conf" "usr/share/fontconfig/conf.avail/$alias_conf"
must_link_to "etc/fonts/conf.d/$alias_conf" "/usr/share/fontconfig/conf.avail/$alias_conf"
must_be_file usr/share/doc/tolvane5/copyright

# The programs carry no search path into the build tree, and every Qt library they link is a
# dependency of the package.
for binary in "$program"/tolvane5 "$program"/tolvane5-cli; do
  [ -f "$binary" ] || continue
  if readelf -d "$binary" | grep -E '\((RPATH|RUNPATH)\)'; then
    fail "$(basename "$binary") carries a library search path"
  fi
  for library in $(readelf -d "$binary" | sed -n 's/.*Shared library: \[libQt6\([A-Za-z]*\)\.so\.6\]/\1/p'); do
    package=libqt6${library,,}6
    depends_on "$package" || fail "$(basename "$binary") links libQt6$library but Depends lacks $package"
  done
done

# --- the check-box font and its alias, on their own -------------------------------------------
# A fontconfig set-up with the package's font, its alias and the Liberation fonts: "Wingdings"
# must resolve to the check-box font, and without the alias it must not.
if command -v fc-match >/dev/null && [ -d /usr/share/fonts/truetype/liberation2 ]; then
  fonts_conf() {
    cat <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <dir>$root/usr/share/fonts/truetype/tolvane5</dir>
  <cachedir>$scratch/fontconfig-cache</cachedir>
  $1
</fontconfig>
EOF
  }
  fonts_conf "<include>$root/usr/share/fontconfig/conf.avail/$alias_conf</include>" \
    >"$scratch/with-alias.conf"
  fonts_conf "" >"$scratch/without-alias.conf"
  with=$(FONTCONFIG_FILE=$scratch/with-alias.conf fc-match -f '%{family}' Wingdings)
  without=$(FONTCONFIG_FILE=$scratch/without-alias.conf fc-match -f '%{family}' Wingdings)
  [[ ",$with," == *",Tolvane5 Check Boxes,"* ]] \
    || fail "with the package's alias Wingdings resolves to \"$with\""
  [[ ",$without," != *",Tolvane5 Check Boxes,"* ]] \
    || fail "Wingdings resolves to the check-box font even without the alias"
fi

# --- the command-line program, run from the scratch root --------------------------------------
export HOME=$scratch/home
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$scratch/bin"
chmod 700 "$XDG_RUNTIME_DIR"
# Stands for the link in /usr/bin, which points to the real /opt.
ln -s "$program/tolvane5-cli" "$scratch/bin/tolvane5-cli"

example=$program/examples/wrongful-death.tl5
forms=KinWk,AccountingWk,TimeWk
print_example() { # PROGRAM OUT.rtf
  "$1" print "$example" --forms "$forms" -o "$2" 2>"$2.err"
}
if print_example "$program/tolvane5-cli" "$scratch/direct.rtf" \
  && print_example "$scratch/bin/tolvane5-cli" "$scratch/linked.rtf"; then
  rtf=$(<"$scratch/direct.rtf")
  [[ "$rtf" == '{\rtf1'* ]] || fail "the printed example is no RTF document"
  for words in "Margaret A. Whitcombe" "Initial conference with Mrs. Whitcombe"; do
    [[ "$rtf" == *"$words"* ]] || fail "the printed example lacks \"$words\""
  done
  # Every group that opens closes, once escaped braces and backslashes are set aside.
  sed -e 's/\\\\//g' -e 's/\\[{}]//g' "$scratch/direct.rtf" >"$scratch/groups"
  opened=$(tr -cd '{' <"$scratch/groups" | wc -c)
  closed=$(tr -cd '}' <"$scratch/groups" | wc -c)
  [ "$opened" -eq "$closed" ] || fail "the printed example opens $opened groups and closes $closed"
  cmp -s "$scratch/direct.rtf" "$scratch/linked.rtf" \
    || fail "the program prints differently when started through its link"
else
  cat "$scratch"/*.rtf.err >&2
  fail "the installed tolvane5-cli could not print the example case"
fi

# Taken away from its data, the program must say which installed file it misses, which shows
# that it looks for its data beside itself.
mkdir "$scratch/alone"
cp "$program/tolvane5-cli" "$scratch/alone/"
if "$scratch/alone/tolvane5-cli" print "$example" --forms "$forms" -o "$scratch/alone.rtf" \
  2>"$scratch/alone.err"; then
  fail "tolvane5-cli printed without its data beside it"
elif ! grep -q "$scratch/alone/RTF/" "$scratch/alone.err"; then
  fail "tolvane5-cli without its data said: $(cat "$scratch/alone.err")"
fi

# --- the desktop program -----------------------------------------------------------------------
if $desktop; then
  [ -x "$program/tolvane5" ] || fail "the build made the desktop program but the package lacks it"
  must_link_to usr/bin/tolvane5 /opt/tolvane5/tolvane5
  must_be_file usr/share/applications/tolvane5.desktop
  must_be_file usr/share/mime/packages/tolvane5.xml
  must_be_file usr/share/icons/hicolor/scalable/apps/tolvane5.svg
  must_be_file usr/share/icons/hicolor/scalable/mimetypes/application-x-tolvane5.svg
  for size in 16 22 24 32 48 64 128 256; do
    for icon in apps/tolvane5.png mimetypes/application-x-tolvane5.png; do
      png=usr/share/icons/hicolor/${size}x${size}/$icon
      if [ ! -f "$root/$png" ]; then
        fail "the package lacks /$png"
      elif [[ "$(file -b "$root/$png")" != "PNG image data, $size x $size,"* ]]; then
        fail "/$png is not a $size x $size PNG: $(file -b "$root/$png")"
      fi
    done
  done

  # The menu entry starts the linked program on the file it is given and shows the icon.
  entry=$root/usr/share/applications/tolvane5.desktop
  if [ -f "$entry" ]; then
    grep -qx 'Exec=tolvane5 %f' "$entry" || fail "the menu entry does not run 'tolvane5 %f'"
    grep -qx 'Icon=tolvane5' "$entry" || fail "the menu entry shows no tolvane5 icon"
    grep -q '^MimeType=.*application/x-tolvane5;' "$entry" \
      || fail "the menu entry does not open application/x-tolvane5"
    if command -v desktop-file-validate >/dev/null; then
      desktop-file-validate "$entry" || fail "desktop-file-validate refuses the menu entry"
    fi
  fi

  # The MIME database built from the package's file alone knows *.tl5.
  if command -v update-mime-database >/dev/null && [ -f "$root/usr/share/mime/packages/tolvane5.xml" ]; then
    mkdir -p "$scratch/mime/packages"
    cp "$root/usr/share/mime/packages/tolvane5.xml" "$scratch/mime/packages/"
    update-mime-database "$scratch/mime" >/dev/null 2>&1 \
      || fail "update-mime-database refuses the package's MIME type"
    grep -q ':application/x-tolvane5:\*\.tl5' "$scratch/mime/globs2" 2>/dev/null \
      || fail "the MIME database does not map *.tl5 to application/x-tolvane5"
  fi

  # Started offscreen through its link, with an empty home: start-up prepares the user's
  # folders, copies the installed default case into them, reads it and then writes the
  # settings file, which names the template folder beside the program. A failure on the way
  # would stop start-up at its modal message, before the settings file is written.
  ln -s "$program/tolvane5" "$scratch/bin/tolvane5"
  desktop_home=$scratch/desktop-home
  mkdir -p "$desktop_home"
  HOME=$desktop_home QT_QPA_PLATFORM=offscreen "$scratch/bin/tolvane5" \
    >"$scratch/desktop.log" 2>&1 &
  desktop_pid=$!
  base=$desktop_home/Brackenfield/Tolvane5
  for _ in $(seq 1 100); do
    [ -s "$base/tolvane5.ini" ] && break
    kill -0 "$desktop_pid" 2>/dev/null || break
    sleep 0.2
  done
  if [ ! -s "$base/tolvane5.ini" ]; then
    cat "$scratch/desktop.log" >&2
    fail "the desktop program did not get through start-up (no settings file)"
  else
    cmp -s "$program/default.tl5" "$base/Files/default.tl5" \
      || fail "the desktop program did not place the installed default case in Files/"
    [ -d "$base/Files/RTF" ] || fail "the desktop program did not create Files/RTF"
    templates=$(sed -n '3{s/\r$//;p}' "$base/tolvane5.ini")
    [ "$templates" = "$program/RTF" ] \
      || fail "the desktop program takes its templates from $templates, not $program/RTF"
    # Let it show its window and the general information page, then check it is still up.
    sleep 1
    kill -0 "$desktop_pid" 2>/dev/null || {
      cat "$scratch/desktop.log" >&2
      fail "the desktop program ended after start-up"
    }
  fi
  kill "$desktop_pid" 2>/dev/null || true
  wait "$desktop_pid" 2>/dev/null || true
  desktop_pid=
else
  note "no desktop program in this build: checked tolvane5-cli only"
  for path in opt/tolvane5/tolvane5 usr/share/applications/tolvane5.desktop; do
    [ ! -e "$root/$path" ] || fail "/$path is packaged without the desktop program"
  done
fi

if ((failures)); then
  echo "package_installs: $failures check(s) failed" >&2
  exit 1
fi
note "the package installs and runs from a scratch root"
