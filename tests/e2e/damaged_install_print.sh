#!/usr/bin/env bash
# Prints from an installation in which one installed file is damaged: a page template cut short,
# a page data file with a garbled line, the kin worksheet printout template cut short. Each time
# the print must end with exit status 1, a message that names the damaged file and what is wrong
# with it and says the print did not complete, and no RTF written. The same print from the sound
# installation succeeds, so the damage alone is what stops it.
#
# Usage: damaged_install_print.sh TOLVANE5_CLI CASE.tl5 DAMAGED-FILES-FOLDER
set -euo pipefail
shopt -s inherit_errexit

usage="usage: damaged_install_print.sh TOLVANE5_CLI CASE.tl5 DAMAGED-FILES-FOLDER"
cli=${1:?$usage}
case_file=${2:?$usage}
damaged=${3:?$usage}

fail() {
  echo "damaged_install_print: $*" >&2
  exit 1
}

[ -x "$cli" ] || fail "$cli is not a program"
[ -f "$case_file" ] || fail "$case_file not found"
installed=$(dirname "$cli")

work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane5-damaged.XXXXXX")
trap 'rm -rf "$work"' EXIT

# install: a fresh program folder with the program and copies of its templates and page data.
install() {
  rm -rf "$work/program"
  mkdir -p "$work/program"
  cp "$cli" "$work/program/"
  cp -r "$installed/RTF" "$installed/DAT" "$work/program/"
}

# expect_damaged FORMS FOLDER FILE REASON: with FILE of FOLDER replaced by its damaged copy,
# printing FORMS fails naming the file and REASON.
expect_damaged() {
  local forms=$1 folder=$2 file=$3 reason=$4 status=0
  install
  local program
  program=$work/program/$(basename "$cli")
  "$program" print "$case_file" --forms "$forms" -o "$work/sound.rtf" >"$work/log" 2>&1 \
    || fail "printing $forms from the sound installation failed: $(cat "$work/log")"
  cp "$damaged/$file" "$work/program/$folder/$file"
  "$program" print "$case_file" --forms "$forms" -o "$work/out.rtf" >"$work/log" 2>&1 \
    || status=$?
  [ "$status" = 1 ] || fail "with a damaged $file, printing $forms ended with status $status"
  local message
  message=$(cat "$work/log")
  for part in "$folder/$file" "$reason" "The print did not complete"; do
    [[ "$message" == *"$part"* ]] \
      || fail "the message for a damaged $file lacks \"$part\": $message"
  done
  [ ! -e "$work/out.rtf" ] || fail "with a damaged $file, printing $forms still wrote the RTF"
}

expect_damaged 14_01 RTF PAGE25.RTF "it ends before its groups close (the file is cut short)"
expect_damaged 14_01 DAT PAGE25.DAT "its line 13 is not seven numbers"
expect_damaged KinWk RTF page28.rtf "it ends before its groups close (the file is cut short)"

echo "damaged_install_print: each damaged installed file ends the print with its name"
