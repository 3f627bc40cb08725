#!/usr/bin/env bash
# Prints the example minor's settlement with every box of its family (the general information,
# the three worksheets, forms 22.0 to 22.4) and the example adult ward's settlement with forms
# 22.3 (two verifications of deposit), 22.5, 22.6 and 22.7, and checks the court papers: no
# marker is left in the RTF, LibreOffice makes one PDF page of each template (each page carries
# its own form's footer), and names and figures worked out by hand from the cases stand on the
# pages where the forms put them, the net proceeds and the balance left undistributed included.
#
# Usage: minors_and_wards_print.sh TOLVANE5_CLI EXAMPLES-FOLDER
# With TOLVANE5_E2E_KEEP set to a folder, the RTFs and the PDFs are copied there for a look.
set -euo pipefail
shopt -s inherit_errexit

usage="usage: minors_and_wards_print.sh TOLVANE5_CLI EXAMPLES-FOLDER"
cli=${1:?$usage}
examples=${2:?$usage}

script=minors_and_wards_print
source "$(dirname "$0")/e2e_common.sh"

need_tools soffice pdfinfo pdftotext
[ -x "$cli" ] || fail "$cli is not a program"

make_work_folder minors

pdf=
# print NAME FORMS: prints data/examples/NAME.tl5 to NAME.rtf and NAME.pdf; pdf names the PDF.
print() {
  local name=$1 forms=$2 case_file=$examples/$1.tl5
  [ -f "$case_file" ] || fail "$case_file not found"
  "$cli" print "$case_file" --forms "$forms" -o "$work/$name.rtf" --pdf "$work/$name.pdf" \
    >"$work/$name.log" 2>&1 || fail "printing $name failed: $(cat "$work/$name.log")"
  # The case is complete: printing it reports nothing.
  [ ! -s "$work/$name.log" ] || fail "printing $name reported: $(cat "$work/$name.log")"
  # No marker is left, even one broken over two lines of the file.
  local left
  left=$(tr -d '\r\n' <"$work/$name.rtf" | grep -oE '/[*<$#+@%&^][0-9]{1,3}/' | head -3 \
    | tr '\n' ' ' || true)
  [ -z "$left" ] || fail "markers are left in $name.rtf: $left"
  # Both cases leave choices unticked, and the calculation empties their fill-ins: each still
  # stands on a line, so no bare punctuation is left where an empty fill-in was ("parents,  and
  # , ," or "held as follows: .").
  local bare
  bare=$(tr -d '\r\n' <"$work/$name.rtf" | grep -oE '.{0,40}(, ,| and ,|: \.|No\. \.)' \
    | head -3 | tr '\n' ' ' || true)
  [ -z "$bare" ] || fail "an empty fill-in leaves bare punctuation in $name.rtf: $bare"
  pdf=$work/$name.pdf
}

pages() {
  pdfinfo "$pdf" | awk '/^Pages:/ {print $2}'
}

page_text() {
  pdftotext -f "$1" -l "$1" -layout "$pdf" - | tr -s ' \n' ' '
}

# expect PAGE TEXT...: every text stands on the page.
expect() {
  local page=$1 text
  shift
  text=$(page_text "$page")
  for want in "$@"; do
    [[ $text == *"$want"* ]] || fail "$(basename "$pdf") page $page lacks \"$want\": $text"
  done
}

# first_page TEXT: the first page on which the text stands.
first_page() {
  local page
  for page in $(seq 1 "$(pages)"); do
    if [[ $(page_text "$page") == *"$1"* ]]; then
      echo "$page"
      return
    fi
  done
  fail "$(basename "$pdf") has no page with \"$1\""
}

# The amount lines of the court forms are never left without their amount.
no_bare_amounts() {
  local page
  for page in "$@"; do
    if pdftotext -f "$page" -l "$page" -layout "$pdf" - | grep -qE '\$[[:space:]]*$|\$ [^0-9]'; then
      fail "$(basename "$pdf") page $page has an amount line without its amount"
    fi
  done
}

# --- The minor's settlement ---------------------------------------------------------------
print minor-settlement GeneralInformation,KinWk,AccountingWk,TimeWk,22_0,22_01,22_1,22_2,22_3,22_4

expect 1 "GENERAL INFORMATION" "In re: Emma R. Kowalczyk, a Minor" "2025 MS 00128"
kin=$(first_page "Kin, Survivors and Claimants")
accounting=$(first_page "Accounting Worksheet")
timesheet=$(first_page "Time and Services Worksheet")
front=$(first_page "FORM 22.0 - APPLICATION TO SETTLE A MINOR'S CLAIM")
((1 < kin && kin < accounting && accounting < timesheet && timesheet < front)) \
  || fail "the worksheets do not stand between the general information and form 22.0"
expect "$kin" "Laura M. Kowalczyk" "Daniel P. Kowalczyk"
expect "$accounting" "Settlement Offer" "40,000.00" "Medical Expenses" "4,918.40"

# One page of each form, in the order of the print selection: 22.0 front and reverse, 22.01,
# 22.1 (two signers on one copy), 22.2, 22.3 (one verification), 22.4. Each page carries the
# footer of its own form, so a template that spilled shows here.
[ "$(pages)" = $((front + 6)) ] \
  || fail "minor-settlement.pdf has $(pages) pages, $((front + 6)) expected (a spilled template?)"
footers=("FORM 22.0 - APPLICATION TO SETTLE A MINOR'S CLAIM"
  "FORM 22.0 - APPLICATION TO SETTLE A MINOR'S CLAIM, REVERSE"
  "FORM 22.01 - ENTRY SETTING HEARING AND ORDERING NOTICE"
  "FORM 22.1 - WAIVER AND CONSENT TO SETTLE A MINOR'S CLAIM"
  "FORM 22.2 - ENTRY APPROVING SETTLEMENT OF A MINOR'S CLAIM"
  "FORM 22.3 - VERIFICATION OF RECEIPT AND DEPOSIT"
  "FORM 22.4 - REPORT OF DISTRIBUTION OF MINOR'S CLAIM AND ENTRY")
for i in "${!footers[@]}"; do
  expect $((front + i)) "${footers[$i]}"
done
no_bare_amounts $(seq "$front" $((front + 6)))

# The settlement of 40,000.00 less medical expenses 4,918.40 + 1,924.35 = 6,842.75, attorney
# fees 13,333.33, expenses of litigation 412.50 and the parents' loss of services 2,500.00
# (deductions 23,088.58) leaves 16,911.42, deposited whole at the savings bank.
expect "$front" "PROBATE COURT OF DELAWARE COUNTY, OHIO" "IN RE: EMMA R. KOWALCZYK, A MINOR" \
  "CASE NO. 2025 MS 00128" "Emma R. Kowalczyk, age 12, born August 19, 2012" \
  "3318 Liberty Ridge Drive, Powell, Ohio 43065" "mother is Laura M. Kowalczyk" \
  "father is Daniel P. Kowalczyk" "On September 8, 2023" "\$40,000.00" "\$6,842.75" \
  "\$13,333.33" "\$412.50" "Olentangy Federal Savings Bank"
expect $((front + 1)) "IN RE: EMMA R. KOWALCZYK, A MINOR" \
  "Laura M. Kowalczyk and Daniel P. Kowalczyk, have a claim for loss" "\$2,500.00" \
  "\$16,911.42" "deposited in ___Olentangy Federal Savings Bank" "Marian T. Holloway" \
  "April 28, 2025" "Rebecca S. Okafor" "0084412" "(614) 555-0187"
expect $((front + 2)) "ENTRY SETTING HEARING AND ORDERING NOTICE" "filed on April 28, 2025" \
  "on June 3, 2025 at 9:30 a.m." "MARIAN T. HOLLOWAY, PROBATE JUDGE"
expect $((front + 3)) "WAIVER AND CONSENT TO SETTLE A MINOR'S CLAIM" "Laura M. Kowalczyk" \
  "Daniel P. Kowalczyk"
expect $((front + 4)) "ENTRY APPROVING SETTLEMENT OF A MINOR'S CLAIM" "On June 3, 2025" \
  "\$40,000.00" "\$6,842.75" "\$412.50" "\$13,333.33" "\$2,500.00" "\$16,911.42" \
  "deposited in ___Olentangy Federal Savings Bank" "within 30 days" \
  "Marian T. Holloway, PROBATE JUDGE"
expect $((front + 5)) "VERIFICATION OF RECEIPT AND DEPOSIT" "Olentangy Federal Savings Bank" \
  "On June 6, 2025" "\$16,911.42" "ending in 4417" "Emma R. Kowalczyk, a minor" \
  "entry of this court of June 3, 2025" "Karen L. Voss"
expect $((front + 6)) "REPORT OF DISTRIBUTION OF MINOR'S CLAIM AND ENTRY" \
  "entry of June 3, 2025" "Gross settlement received \$40,000.00" \
  "Loss of services of the parents Laura M. Kowalczyk and Daniel P. Kowalczyk \$2,500.00" \
  "Total deductions \$23,088.58" "Net proceeds \$16,911.42" \
  "deposited in ___Olentangy Federal Savings Bank" "Balance not distributed \$0.00" \
  "June 12, 2025" "Marian T. Holloway, PROBATE JUDGE"

# --- The adult ward's settlement ------------------------------------------------------------
print adult-ward-settlement 22_5,22_6,22_7,22_3

# The print selection's order: the two verifications of 22.3, then 22.5 front and reverse,
# 22.6 and 22.7, one page each.
[ "$(pages)" = 6 ] || fail "adult-ward-settlement.pdf has $(pages) pages, 6 expected"
footers=("FORM 22.3 - VERIFICATION OF RECEIPT AND DEPOSIT"
  "FORM 22.3 - VERIFICATION OF RECEIPT AND DEPOSIT"
  "FORM 22.5 - APPLICATION TO SETTLE CLAIM OF ADULT WARD"
  "FORM 22.5 - APPLICATION TO SETTLE CLAIM OF ADULT WARD, REVERSE"
  "FORM 22.6 - ENTRY APPROVING SETTLEMENT OF CLAIM OF ADULT WARD"
  "FORM 22.7 - REPORT OF DISTRIBUTION AND ENTRY")
for i in "${!footers[@]}"; do
  expect $((i + 1)) "${footers[$i]}"
done
no_bare_amounts 1 2 3 4 5 6

# The settlement of 95,000.00 less medical expenses 8,415.60 + 2,844.58 = 11,260.18, attorney
# fees 31,666.67 and expenses of litigation 1,185.40 (deductions 44,112.25) leaves 50,887.75,
# deposited as 30,000.00 and 20,887.75.
expect 1 "PROBATE COURT OF STARK COUNTY, OHIO" "GUARDIANSHIP OF GERALD W. HASKINS" \
  "CASE NO. 2019 GD 00774" "Lakeshore Savings Bank" "\$30,000.00" \
  "24-month certificate of deposit" "ending in 8260" "Gregory S. Albrecht"
expect 2 "Stark Community Credit Union" "\$20,887.75" "ending in 5093" \
  "Patricia H. Romano, Guardian of the Estate of Gerald W. Haskins" "July 14, 2025"
expect 3 "APPLICATION TO SETTLE CLAIM OF ADULT WARD" "Gerald W. Haskins, born March 2, 1961" \
  "On November 17, 2023" "\$95,000.00" "\$11,260.18" "\$31,666.67" "\$1,185.40" \
  "Case No. ___2024 CV 01562___"
expect 4 "GUARDIANSHIP OF GERALD W. HASKINS" "\$50,887.75" "Dolores F. Whitaker" \
  "Patricia H. Romano" "Thomas E. Brandvold" "0061987" "June 16, 2025"
expect 5 "ENTRY APPROVING SETTLEMENT OF CLAIM OF ADULT WARD" "On July 8, 2025" "\$95,000.00" \
  "\$11,260.18" "\$1,185.40" "\$31,666.67" "\$50,887.75" \
  "deposited in ___Lakeshore Savings Bank and Stark Community Credit Union" "within 60 days" \
  "Dolores F. Whitaker, PROBATE JUDGE"
expect 6 "REPORT OF DISTRIBUTION AND ENTRY" \
  "Gross settlement received \$95,000.00" "Total deductions \$44,112.25" \
  "Net proceeds \$50,887.75" "Lakeshore Savings Bank and Stark Community Credit Union" \
  "Balance not distributed \$0.00" "July 21, 2025" "Dolores F. Whitaker, PROBATE JUDGE"

echo "minors_and_wards_print: both example cases print every form of their family"
