#!/usr/bin/env bash
# Prints the example wrongful-death case with every wrongful-death box (the general information,
# the three worksheets, forms 14.0 to 14.4) and checks the court papers: no marker is left in
# the RTF, LibreOffice makes one PDF page of each template, no amount line is left without its
# amount, and names and figures worked out by hand from the case stand on the pages where the
# forms put them. A case made here from the example lists sixty persons with the longest names,
# relationships and addresses on every form, and proves that each sheet of the lists stays one
# page.
#
# Usage: wrongful_death_prints.sh TOLVANE5_CLI EXAMPLE.tl5 SCRIPTS_EXAMPLES_FOLDER
# With TOLVANE5_E2E_KEEP set to a folder, the RTF and the PDF are copied there for a look.
set -euo pipefail
shopt -s inherit_errexit

usage="usage: wrongful_death_prints.sh TOLVANE5_CLI EXAMPLE.tl5 SCRIPTS_EXAMPLES_FOLDER"
cli=${1:?$usage}
case_file=${2:?$usage}
builders=${3:?$usage}
python=${PYTHON:-python3}
forms=GeneralInformation,KinWk,AccountingWk,TimeWk,14_0,14_01,14_1,14_2,14_3,14_4

script=wrongful_death_prints
source "$(dirname "$0")/e2e_common.sh"

need_tools soffice pdfinfo pdftotext "$python"
[ -x "$cli" ] || fail "$cli is not a program"
[ -f "$case_file" ] || fail "$case_file not found"

make_work_folder wrongful-death

rtf=$work/wrongful-death.rtf
pdf=$work/wrongful-death.pdf
"$cli" print "$case_file" --forms "$forms" -o "$rtf" --pdf "$pdf" >"$work/print.log" 2>&1 \
  || fail "the print command failed: $(cat "$work/print.log")"
# The case is complete: printing it reports nothing.
[ ! -s "$work/print.log" ] || fail "the print command reported: $(cat "$work/print.log")"

# No marker is left, even one broken over two lines of the file.
marker='/[*<$#+@%&^][0-9]{1,3}/'
left=$(tr -d '\r\n' <"$rtf" | grep -oE "$marker" | head -3 | tr '\n' ' ' || true)
[ -z "$left" ] || fail "markers are left in the RTF: $left"

# One page of each template: the general information, the worksheets (the accounting runs over
# two pages: its itemized suit expenses), then 14.0 front, back and one next of kin sheet (six kin:
# two on the back, four on the sheet; the estate, the only survival claimant, is on the back),
# 14.01, 14.1 (five signers), 14.2 front, one continuation sheet (six beneficiaries, five on the
# front) and back, 14.3 front and back (six beneficiaries fit on the front), 14.4: eleven pages
# of forms behind the worksheets.
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
first=""
for page in $(seq 1 "$pages"); do
  if pdftotext -f "$page" -l "$page" "$pdf" - | tr -s ' \n' ' ' \
      | grep -q "APPLICATION TO APPROVE SETTLEMENT AND DISTRIBUTION"; then
    first=$page
    break
  fi
done
[ -n "$first" ] || fail "form 14.0 is not in the PDF"
[ "$pages" = $((first + 10)) ] \
  || fail "the PDF has $pages pages, $((first + 10)) expected (a template spilled onto a second sheet?)"
# Form page n of the eleven (1 is 14.0 front) is PDF page first + n - 1.
form() { echo $((first + $1 - 1)); }

page_text() {
  pdftotext -f "$1" -l "$1" -layout "$pdf" - | tr -s ' \n' ' '
}

# expect PAGE TEXT...: every text stands on the page.
expect() {
  local page=$1 text
  shift
  text=$(page_text "$page")
  for want in "$@"; do
    [[ $text == *"$want"* ]] || fail "page $page lacks \"$want\": $text"
  done
}

# absent PAGE TEXT...: no text stands on the page.
absent() {
  local page=$1 text
  shift
  text=$(page_text "$page")
  for unwanted in "$@"; do
    [[ $text != *"$unwanted"* ]] || fail "page $page shows \"$unwanted\""
  done
}

# The forms leave no amount line without its amount: no "$" stands alone.
for page in $(seq "$first" "$pages"); do
  if pdftotext -f "$page" -l "$page" -layout "$pdf" - | grep -qE '\$[[:space:]]*$|\$ [^0-9]'; then
    fail "page $page has an amount line without its amount"
  fi
done

expect 1 "GENERAL INFORMATION" "Estate of Harold J. Whitcombe, Deceased" "2024 ES 00417" \
  "May 31, 2024" "Lily M. Whitcombe" "July 8, 2011" "npryce@pryce-hollister-law.com"

# 14.0 front: the settlement less funeral 12,648.00, fiduciary 2,500.00, attorney fees
# 283,333.33, expenses of litigation 3,180.00 + 7,500.00 + 412.50 = 11,092.50, hospital and
# medical 48,215.60 + 9,870.00 = 58,085.60 and subrogation 21,406.27 leaves 460,934.30; the kin
# get 210,934.30 + 2 x 45,000.00 + 100,000.00 + 2 x 10,000.00 = 420,934.30, the estate 40,000.00.
expect "$(form 1)" "PROBATE COURT OF FRANKLIN COUNTY, OHIO" "CASE NO. 2024 ES 00417" "\$850,000.00" \
  "\$11,092.50" "\$58,085.60" "\$21,406.27" "Net proceeds" "\$460,934.30" "\$420,934.30" \
  "\$40,000.00" "33.3333%" "June 14, 2024" "24 CV 008812"
# 14.0 back: the first two next of kin, the estate, the signers and the oath.
expect "$(form 2)" "FORM 14.0, PAGE 2" "Margaret A. Whitcombe" "210,934.30" "Daniel H. Whitcombe" \
  "Estate of Harold J. Whitcombe" "Nathaniel R. Pryce" "0071234" "May 12, 2025" \
  "Laurel M. Ostrander, PROBATE JUDGE"
absent "$(form 2)" "Sarah Whitcombe Lindqvist"
# The next of kin sheet: the third next of kin comes first, the sixth last.
expect "$(form 3)" "NEXT OF KIN CONTINUATION SHEET" "Sheet 1 of 1" "Sarah Whitcombe Lindqvist" \
  "719 North Fourth Street" "45,000.00" "Lily M. Whitcombe, a minor" "100,000.00" \
  "Joan L. Whitcombe" "Mother"
expect "$(form 4)" "ENTRY SETTING HEARING AND ORDERING NOTICE" "June 17, 2025, at 10:00 a.m." \
  "at least 14 days" "LAUREL M. OSTRANDER, PROBATE JUDGE"
# 14.1: the five adults sign; the minor cannot.
expect "$(form 5)" "WAIVER OF NOTICE AND CONSENT" "Margaret A. Whitcombe" "Robert E. Whitcombe" \
  "Joan L. Whitcombe"
absent "$(form 5)" "Lily M. Whitcombe"
# 14.2: five beneficiaries on the front, the sixth on the continuation sheet.
expect "$(form 6)" "ENTRY APPROVING SETTLEMENT AND DISTRIBUTION" "\$460,934.30" "Robert E. Whitcombe" \
  "100,000.00" "June 17, 2025"
absent "$(form 6)" "Joan L. Whitcombe"
expect "$(form 7)" "CONTINUATION SHEET OF THE ENTRY" "Sheet 1 of 1" "Joan L. Whitcombe" \
  "508 Crestview Road" "10,000.00"
expect "$(form 8)" "FORM 14.2, PAGE 2" "guardian of her estate" "Laurel M. Ostrander, PROBATE JUDGE"
# 14.3: the payments are funeral, fiduciary, litigation, attorney fees and the survival share:
# 12,648.00 + 2,500.00 + 11,092.50 + 283,333.33 + 40,000.00 = 349,573.83; the balance
# 850,000.00 - 349,573.83 = 500,426.17 less medical and subrogation is the 420,934.30 distributed.
expect "$(form 9)" "REPORT OF DISTRIBUTION" "\$349,573.83" "\$500,426.17" "Tamarack Hills Funeral Home" \
  "Joan L. Whitcombe" "\$420,934.30" "Margaret A. Whitcombe"
expect "$(form 10)" "FORM 14.3, PAGE 2" "CERTIFICATE OF SERVICE" "July 22, 2025" \
  "Nathaniel R. Pryce Attorney Registration No. 0071234"
expect "$(form 11)" "ENTRY APPROVING REPORT OF DISTRIBUTION" "July 21, 2025" \
  "LAUREL M. OSTRANDER, PROBATE JUDGE"

# -- The longest entries: every sheet of a list stays one page ---------------------------------
# Sixty persons marked on every form, each with a name and a relationship that wrap in their
# column and a street and a city that wrap in theirs: 14.0 has its front and back and four
# sheets of each list (58 persons after the first two, 18 to a sheet), 14.1 two copies, 14.2
# its front, four continuation sheets (55 after the first five) and its back, 14.3 its front,
# two continuation sheets (53 after the first seven, 39 to a sheet) and its back.
"$python" - "$builders" "$case_file" "$work/longest.tl5" <<'EOF' \
  || fail "cannot build the case of the longest entries"
import pathlib
import sys

sys.path.insert(0, sys.argv[1])
from clientfile import ClientFile

case = ClientFile.read(pathlib.Path(sys.argv[2]))
every_form = ["X", "X", "X", "X", "X", "", "", "1,234,567.89"]
case.set_worksheet("kin", [
    [f"Maximilian Christopher Montgomery-Whitfield No. {n + 1}, a minor",
     f"{n + 1}0 North Wilberforce University Boulevard, Apartment 12B",
     "Chillicothe Township, Cuyahoga Falls, Ohio 44223-1234",
     "Granddaughter (child of a predeceased son)", "07/08/2011"] + every_form
    for n in range(60)])
case.write(pathlib.Path(sys.argv[3]))
EOF
for count in 14_0:10 14_1:2 14_2:6 14_3:4; do
  box=${count%:*}
  want=${count#*:}
  "$cli" print "$work/longest.tl5" --forms "$box" -o "$work/longest-$box.rtf" \
    --pdf "$work/longest-$box.pdf" >"$work/longest.log" 2>&1 \
    || fail "printing $box of the longest entries failed: $(cat "$work/longest.log")"
  found=$(pdfinfo "$work/longest-$box.pdf" | awk '/^Pages:/ {print $2}')
  [ "$found" = "$want" ] \
    || fail "$box with the longest entries prints on $found pages, $want expected (spilled over?)"
done
# The first next of kin sheet lists the third to the twentieth person, their names whole.
sheet=$(pdftotext -f 3 -l 3 "$work/longest-14_0.pdf" - | tr -s ' \n' ' ')
for number in 3 20; do
  [[ $sheet == *"Whitfield No. $number, a minor"* ]] \
    || fail "the first next of kin sheet of the longest entries lacks person $number: $sheet"
done

echo "wrongful_death_prints: $pages pages, names and figures where the forms put them"
