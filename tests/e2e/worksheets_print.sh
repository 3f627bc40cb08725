#!/usr/bin/env bash
# Prints the three worksheets of a case made here and checks them through LibreOffice and
# pdftotext: six- and seven-figure amounts typed with "$" (and kept so by an older version)
# print whole, in the amount form 1,500,000.00, on the line of their row; persons whose names and
# addresses wrap keep every line of name, street and city, their rows growing and the list
# going on on a second kin page rather than spilling onto another sheet.
#
# Usage: worksheets_print.sh TOLVANE5_CLI SCRIPTS_EXAMPLES_FOLDER
# With TOLVANE5_E2E_KEEP set to a folder, the RTF and PDF files are copied there for a look.
set -euo pipefail
shopt -s inherit_errexit

usage="usage: worksheets_print.sh TOLVANE5_CLI SCRIPTS_EXAMPLES_FOLDER"
cli=${1:?$usage}
builders=${2:?$usage}
python=${PYTHON:-python3}

script=worksheets_print
source "$(dirname "$0")/e2e_common.sh"

need_tools soffice pdfinfo pdftotext "$python"
[ -x "$cli" ] || fail "$cli is not a program"

make_work_folder worksheets

# Fifteen persons whose names take two lines of their column and whose street takes two: rows of
# five lines, so the first kin page holds ten of them and the second the other five.
"$cli" new "$work/empty.tl5" >/dev/null || fail "tolvane5-cli new failed"
"$python" - "$builders" "$work/empty.tl5" "$work/case.tl5" <<'EOF' || fail "cannot build the case"
import pathlib
import sys
sys.path.insert(0, sys.argv[1])
from clientfile import ClientFile

case = ClientFile.read(pathlib.Path(sys.argv[2]))
amounts = ["$1,500,000.00", "$500,000", "$ 2,750,000", "$250,000.00"]
case.set_worksheet("kin", [
    [f"Maximiliana Alexandrovna Throckmorton Villanueva No. {n + 1}",
     f"c/o Margaret A. Whitcombe, Administrator, {n + 1}0 North Wilberforce Boulevard",
     f"Westerville, Ohio 430{n + 10}", "Daughter", "3/5/1990",
     "X", "", "", "", "", "14.0K", "", amounts[n % 4]]
    for n in range(15)])
case.set_worksheet("accounting", [
    ["Settlement with Buckeye Mutual Insurance", "Gross Settlement", "", "$1,500,000.00"],
    ["Structured annuity", "Gross Settlement", "", "$ 2,750,000"],
    ["Funeral and burial", "Funeral/Burial Exps", "", "$500,000"],
])
case.set_worksheet("time", [
    ["Hearing on the application to settle", "6/3/2025", "1.5", "$ 325"],
])
case.write(pathlib.Path(sys.argv[3]))
EOF

"$cli" print "$work/case.tl5" --forms KinWk,AccountingWk,TimeWk -o "$work/case.rtf" \
  --pdf "$work/case.pdf" >"$work/print.log" 2>&1 || fail "printing failed: $(cat "$work/print.log")"
[ ! -s "$work/print.log" ] || fail "printing reported: $(cat "$work/print.log")"
pages=$(pdfinfo "$work/case.pdf" | awk '/^Pages:/ {print $2}')
[ "$pages" = 4 ] || fail "the PDF has $pages pages, 4 expected (two kin pages, one each after)"

page_text() {
  pdftotext -f "$1" -l "$1" "$work/case.pdf" - | tr -s ' \n' ' '
}
layout() {
  pdftotext -f "$1" -l "$1" -layout "$work/case.pdf" -
}

# Every person prints whole: both lines of the name, the street and the city.
kin_text="$(page_text 1) $(page_text 2)"
for n in $(seq 1 15); do
  for phrase in "Throckmorton Villanueva No. $n " "Administrator, ${n}0 North Wilberforce Boulevard" \
      "Westerville, Ohio 430$((n + 9))"; do
    [[ $kin_text == *"$phrase"* ]] || fail "the kin pages lack \"$phrase\": $kin_text"
  done
done
[[ $(page_text 1) == *"No. 10 "* && $(page_text 1) != *"No. 11 "* ]] \
  || fail "the first kin page does not end with person 10: $(page_text 1)"

# Each amount stands whole at the end of a printed line, without "$"; no digit is cut off onto
# a line of its own.
expect_amount_line() {
  local page=$1 text=$2 amount=$3
  layout "$page" | grep -qE "$text.* ${amount//./\\.}\$" \
    || fail "page $page has no line \"$text ... $amount\": $(layout "$page")"
}
# A person's amount stands beside the first line of the name, in the order of the persons.
line_end_amounts() {
  layout "$1" | grep -oE ' [0-9][0-9,]*\.[0-9]{2}$' | tr -d ' ' | tr '\n' ' '
}
kin_amounts=(1,500,000.00 500,000.00 2,750,000.00 250,000.00)
want=""
for n in $(seq 0 14); do
  want+="${kin_amounts[n % 4]} "
  if [ "$n" = 9 ]; then
    [ "$(line_end_amounts 1)" = "$want" ] \
      || fail "the first kin page shows the amounts $(line_end_amounts 1), $want expected"
    want=""
  fi
done
[ "$(line_end_amounts 2)" = "$want" ] \
  || fail "the second kin page shows the amounts $(line_end_amounts 2), $want expected"
expect_amount_line 3 "Settlement with Buckeye" "1,500,000.00"
expect_amount_line 3 "Structured annuity" "2,750,000.00"
expect_amount_line 3 "Funeral and burial" "500,000.00"
expect_amount_line 4 "Hearing on the application to settle" "325.00"
for page in 1 2 3 4; do
  if layout "$page" | grep -qE '^ *[0-9.,]{1,3} *$'; then
    fail "page $page has a line of a cut-off figure: $(layout "$page")"
  fi
  [[ $(page_text "$page") != *'$'* ]] || fail "page $page prints a \"\$\": $(page_text "$page")"
done

echo "worksheets_print: the worksheets print every amount and every line of every person whole"
