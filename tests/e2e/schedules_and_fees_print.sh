#!/usr/bin/env bash
# Prints the expense schedules, the retainer agreement, the attorney-fee papers, form 15.7 and
# the confidential sheets of the example cases, and checks them through LibreOffice and
# pdftotext: no marker is left, each template makes one PDF page, a description that runs from
# one schedule sheet onto the next shows its amount on the first sheet only, the fee
# application spells its amount in words, and the retainer of two clients speaks as "We".
# A case made here fills a schedule sheet with 37 of the widest lines the text fitting allows
# and proves that the sheet stays one page and that no line wraps.
#
# Usage: schedules_and_fees_print.sh TOLVANE5_CLI EXAMPLES_FOLDER SCRIPTS_EXAMPLES_FOLDER
# With TOLVANE5_E2E_KEEP set to a folder, the RTF and PDF files are copied there for a look.
set -euo pipefail
shopt -s inherit_errexit

usage="usage: schedules_and_fees_print.sh TOLVANE5_CLI EXAMPLES_FOLDER SCRIPTS_EXAMPLES_FOLDER"
cli=${1:?$usage}
examples=${2:?$usage}
builders=${3:?$usage}
python=${PYTHON:-python3}

script=schedules_and_fees_print
source "$(dirname "$0")/e2e_common.sh"

need_tools soffice pdfinfo pdftotext "$python"
[ -x "$cli" ] || fail "$cli is not a program"
for name in minor-settlement wrongful-death adult-ward-settlement; do
  [ -f "$examples/$name.tl5" ] || fail "$examples/$name.tl5 not found"
done

make_work_folder schedules

# Prints the boxes of a case to NAME.rtf and NAME.pdf; checks that nothing was reported, that
# no marker is left and that the PDF has the expected number of pages.
print_case() {
  local case_file=$1 forms=$2 name=$3 pages=$4
  "$cli" print "$case_file" --forms "$forms" -o "$work/$name.rtf" --pdf "$work/$name.pdf" \
    >"$work/$name.log" 2>&1 || fail "printing $name failed: $(cat "$work/$name.log")"
  [ ! -s "$work/$name.log" ] || fail "printing $name reported: $(cat "$work/$name.log")"
  if tr -d '\r\n' <"$work/$name.rtf" | grep -qE '/[*<$#+@%&^][0-9]{1,3}/'; then
    fail "$name: a marker is left: $(tr -d '\r\n' <"$work/$name.rtf" \
      | grep -oE '/[*<$#+@%&^][0-9]{1,3}/' | head -3 | tr '\n' ' ')"
  fi
  local found
  found=$(pdfinfo "$work/$name.pdf" | awk '/^Pages:/ {print $2}')
  [ "$found" = "$pages" ] \
    || fail "$name: the PDF has $found pages, $pages expected (a template spilled over?)"
}

# The text of one page with its lines joined, so that a phrase broken over two printed lines
# is still found.
page_text() {
  pdftotext -f "$2" -l "$2" "$work/$1.pdf" - | tr -s ' \n' ' '
}

expect() {
  local name=$1 page=$2 text
  shift 2
  text=$(page_text "$name" "$page")
  for phrase in "$@"; do
    [[ $text == *"$phrase"* ]] || fail "$name page $page lacks \"$phrase\": $text"
  done
}

# A printed line of a page, in its layout, holds the text and the amount side by side.
expect_line() {
  local name=$1 page=$2 line=$3 amount=$4
  pdftotext -f "$page" -l "$page" -layout "$work/$name.pdf" - | tr -s ' ' \
    | grep -qxF -e "$line $amount" -e " $line $amount" \
    || fail "$name page $page has no line \"$line\" with the amount $amount beside it"
}

expect_not() {
  local name=$1 page=$2 phrase=$3 text
  text=$(page_text "$name" "$page")
  [[ $text != *"$phrase"* ]] || fail "$name page $page shows \"$phrase\", it should not: $text"
}

# -- The minor's settlement: two parents, medical expenses over two sheets --------------------
# Document order: fee application, retainer (two pages), fee entry, medical expenses (two
# sheets), the one confidential sheet.
minor=$examples/minor-settlement.tl5
print_case "$minor" MedExps,Retainer,ApplAttyFees,JEAttyFees,CPID minor 7

# 7.25 hours at $275.00 an hour; both parents consent and sign.
words="One Thousand Nine Hundred Ninety Three Dollars and Seventy Five Cents"
expect minor 1 "APPLICATION FOR ATTORNEY FEES" "took 7.25 hours" "$words (\$1,993.75)" \
  "allow attorney fees of $words (\$1,993.75)" "Rebecca S. Okafor" \
  "Attorney Registration No. 0084412" "Laura M. Kowalczyk, Mother" \
  "Daniel P. Kowalczyk, Father"
expect minor 4 "JUDGMENT ENTRY ALLOWING ATTORNEY FEES" "$words (\$1,993.75)" \
  "MARIAN T. HOLLOWAY, PROBATE JUDGE"

# The orthopedic practice's itemization begins on line 21 of sheet 1, with its amount, and its
# last three lines run onto sheet 2, where no amount stands.
expect minor 5 "Sheet 1 of 2" "Dr. Mehta expects no further treatment (report"
expect_line minor 5 "Olentangy Valley Children's Hospital," 4,918.40
expect_line minor 5 "Central Ohio Pediatric Orthopedics, fracture" 1,924.35
expect minor 6 "Sheet 2 of 2" "of 03/11/2025)." "Guarantor: Laura M. Kowalczyk. Statements of"
expect_not minor 6 "1,924.35"
expect_not minor 6 "4,918.40"

# Two clients: the agreement speaks as We throughout.
expect minor 2 "We, Laura M. Kowalczyk and Daniel P. Kowalczyk, retain Rebecca S. Okafor" \
  "to represent us as the parents" "we agree to pay the Attorney" "33.3333%" "40.000%" \
  "we owe the Attorney no fee" "paid out of our share"
expect minor 3 "We understand that the Claim" "We may end this agreement" \
  "We have read it, we are satisfied that we understand it" "for ourselves" \
  "Signed on October 2, 2023." "Laura M. Kowalczyk" "Daniel P. Kowalczyk"
expect_not minor 2 "I, Laura"

expect minor 7 "CONFIDENTIAL" "Sheet 1 of 1" "Emma Rose Kowalczyk" "August 19, 2012" \
  "302-58-1174" "5530 0021 4417"

# -- The wrongful death: one client, suit expenses over two sheets, two confidential sheets ----
wrongful_death=$examples/wrongful-death.tl5
print_case "$wrongful_death" SuitExps,Retainer,CPID wrongful-death 6

# The filing fees begin on line 29 of sheet 1, with their amount; their last three lines run
# onto sheet 2.
expect wrongful-death 3 "ITEMIZATION OF SUIT EXPENSES" "Sheet 1 of 2" "Certified copies: \$20.00"
expect_line wrongful-death 3 "Deposition transcripts, Buckeye Court Reporting" 3,180.00
expect_line wrongful-death 3 "Accident reconstruction expert, Keller Forensic" 7,500.00
expect_line wrongful-death 3 "Filing fees and service of process" 412.50
expect wrongful-death 4 "Sheet 2 of 2" "Receipts attached." "05/20/2025: nothing due."
expect_not wrongful-death 4 "412.50"

# One client: the agreement speaks as I.
expect wrongful-death 1 "I, Margaret A. Whitcombe, retain Nathaniel R. Pryce" \
  "I agree to pay the Attorney" "I owe the Attorney no fee"
expect wrongful-death 2 "I understand that the Claim" \
  "I have read it, I am satisfied that I understand it" "for myself"
expect_not wrongful-death 1 "We, "

expect wrongful-death 5 "Sheet 1 of 2" "Harold James Whitcombe" "291-44-6083"
expect wrongful-death 6 "Sheet 2 of 2" "Lily Margaret Whitcombe" "July 8, 2011"

# -- The adult ward: form 15.7 -------------------------------------------------------------------
print_case "$examples/adult-ward-settlement.tl5" 15_7 adult-ward 1
expect adult-ward 1 "APPLICATION FOR AUTHORITY TO EXPEND FUNDS" "Patricia H. Romano" \
  "a power lift recliner and a rollator walker" "2,348.00" "64,512.30" "ENTRY" \
  "Dolores F. Whitaker, PROBATE JUDGE" "FORM 15.7"

# -- A full sheet: 37 of the widest lines, under a caption of three lines ----------------------
# A word of 46 W's breaks into two lines of 23, the widest a 5.2 or 5.29 inch column gets; 18
# such words and one of 23 W's make exactly 37 printed lines in each schedule.
"$cli" new "$work/empty.tl5" >/dev/null || fail "tolvane5-cli new failed"
"$python" - "$builders" "$work/empty.tl5" "$work/full.tl5" <<'EOF' || fail "cannot build the full-sheet case"
import pathlib
import sys
sys.path.insert(0, sys.argv[1])
from clientfile import ClientFile

case = ClientFile.read(pathlib.Path(sys.argv[2]))
case.set(0, 3, "Tuscarawas")
case.set(0, 1, "2025 GD 0012345")
case.set(0, 4, "In re: the Guardianship of Maximiliana Alexandrovna Throckmorton-Villanueva de "
               "la Cruz, an Incompetent Adult")
description = " | ".join(["W" * 46] * 18 + ["W" * 23])
case.set_worksheet("accounting", [
    [description, "", "Medical Expenses", "$123,456.78"],
    [description, "Suit Expenses", "", "$98,765.43"],
])
case.write(pathlib.Path(sys.argv[3]))
EOF
print_case "$work/full.tl5" MedExps,SuitExps full 2
for page in 14 17; do
  sheets=$("$cli" answers "$work/full.tl5" $page 0 | awk -F'\t' '$1 == 5 {print $3}')
  [ "$sheets" = 1 ] || fail "page $page: the full-sheet case needs $sheets sheets, 1 expected"
done
# Every printed line of the calculation stands whole on one line of the PDF.
for sheet in 1 2; do
  page=$((sheet == 1 ? 14 : 17))
  layout=$(pdftotext -f $sheet -l $sheet -layout "$work/full.pdf" -)
  printed=$(grep -cE '^ *W{23}( |$)' <<<"$layout" || true)
  [ "$printed" = 37 ] || fail "page $page: $printed lines of 23 W's stand whole on the sheet, 37 expected"
  "$cli" answers "$work/full.tl5" $page 0 | awk -F'\t' '$1 >= 6 && $1 <= 78 && $1 % 2 == 0' \
    | while IFS=$'\t' read -r index _ line; do
        [ "$line" = "WWWWWWWWWWWWWWWWWWWWWWW" ] \
          || fail "page $page answer $index is \"$line\", not a line of 23 W's"
      done
done
expect full 1 "Sheet 1 of 1"
expect full 2 "Sheet 1 of 1"
expect_line full 1 WWWWWWWWWWWWWWWWWWWWWWW 123,456.78
expect_line full 2 WWWWWWWWWWWWWWWWWWWWWWW 98,765.43

echo "schedules_and_fees_print: the schedules, retainer, fee papers, form 15.7 and confidential sheets print as expected"
