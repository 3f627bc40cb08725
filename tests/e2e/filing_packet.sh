#!/usr/bin/env bash
# The filing packet of the example cases through the command-line program and LibreOffice: one
# PDF file per paper named for the case, the complete file with a bookmark per paper and without
# the confidential sheets, the document properties of every file, PDF/A-2b identification with
# --pdfa, and "/s/ <attorney>" on the attorney's lines only with --sign. Usage errors end with
# status 2, a folder that cannot be made or a missing LibreOffice with status 1.
#
# Usage: filing_packet.sh TOLVANE5_CLI EXAMPLES_FOLDER
set -euo pipefail
shopt -s inherit_errexit

usage="usage: filing_packet.sh TOLVANE5_CLI EXAMPLES_FOLDER"
cli=${1:?$usage}
examples=${2:?$usage}
python=${PYTHON:-python3}

script=filing_packet
source "$(dirname "$0")/e2e_common.sh"

need_tools pdfinfo pdftotext qpdf "$python"
[ -x "$cli" ] || fail "$cli is not a program"
make_work_folder packet
export HOME=$work/home
mkdir -p "$HOME"

wrongful=$examples/wrongful-death.tl5
attorney="Nathaniel R. Pryce"

# packet NAME CASE ARGUMENTS...: exports into $work/NAME; the printed lines in $work/NAME.out.
packet() {
  local name=$1 case=$2 status=0
  shift 2
  "$cli" export "$case" -d "$work/$name" "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
  [ "$status" = 0 ] || fail "export $name ended with status $status: $(cat "$work/$name.err")"
  local path size
  while IFS=$'\t' read -r path size; do
    [ -f "$path" ] || fail "export $name printed $path, which is not there"
    [[ $size =~ ^[0-9.]+\ (bytes|kB|MB)$ ]] || fail "export $name printed the size '$size'"
  done <"$work/$name.out"
}

# status_of EXPECTED ARGUMENTS...: the export ends with that status and a message.
status_of() {
  local expected=$1 status=0
  shift
  "$cli" export "$@" >/dev/null 2>"$work/status.err" || status=$?
  [ "$status" = "$expected" ] || fail "export $* ended with $status, not $expected"
  [ -s "$work/status.err" ] || fail "export $* said nothing on stderr"
}

info() { pdfinfo "$1" | sed -n "s/^$2: *//p"; }
# has_text FILE PATTERN: whether the text of the PDF file FILE has a line that matches.
has_text() {
  pdftotext -layout "$1" "$work/text.txt"
  grep -q -- "$2" "$work/text.txt"
}
pdfa_part() { pdfinfo -meta "$1" | sed -n 's:.*<pdfaid\:part>\([0-9]*\)</pdfaid\:part>.*:\1:p'; }

status_of 2 "$wrongful" --all
status_of 2 "$wrongful" --forms 14_0,NoSuchForm -d "$work/never"
status_of 2 "$wrongful" --all --forms 14_0 -d "$work/never"
touch "$work/file"
status_of 1 "$wrongful" --forms 14_0 -d "$work/file/packet"

# The wrongful-death example with the papers of its kind of case, plain PDF, not signed.
packet wd "$wrongful" --forms wrongful-death
case="2024 ES 00417"
expected=$(cat <<EOF
$case - Accounting Worksheet.pdf
$case - Application for Attorney Fees.pdf
$case - CONFIDENTIAL - Confidential Personal Information - Harold James Whitcombe.pdf
$case - CONFIDENTIAL - Confidential Personal Information - Lily Margaret Whitcombe.pdf
$case - Form 14.0 - Application to Approve Settlement and Distribution.pdf
$case - Form 14.01 - Entry Setting Hearing and Ordering Notice.pdf
$case - Form 14.1 - Waiver and Consent.pdf
$case - Form 14.2 - Entry Approving Settlement and Distribution.pdf
$case - Form 14.3 - Report of Distribution.pdf
$case - Form 14.4 - Entry Approving Report of Distribution.pdf
$case - General Information.pdf
$case - Itemization of Suit Expenses.pdf
$case - Judgment Entry for Attorney Fees.pdf
$case - Kin-Survivor-Claimant Worksheet.pdf
$case - Retainer Agreement.pdf
$case - Time and Services Worksheet.pdf
$case - complete.pdf
EOF
)
[ "$(ls "$work/wd")" = "$expected" ] || fail "the packet's files are:
$(ls "$work/wd")"
[ "$(wc -l <"$work/wd.out")" = 17 ] || fail "export printed $(wc -l <"$work/wd.out") lines, not 17"
[ "$(cut -f1 "$work/wd.out" | tail -1)" = "$work/wd/$case - complete.pdf" ] \
  || fail "the complete file is not printed last"

caption="Estate of Harold J. Whitcombe, Deceased, Case No. $case, Probate Court of Franklin"
caption+=" County, Ohio"
for file in "$work/wd"/*.pdf; do
  [ "$(info "$file" Subject)" = "$caption" ] || fail "$file has the subject $(info "$file" Subject)"
  [ "$(info "$file" Author)" = "$attorney" ] || fail "$file has the author $(info "$file" Author)"
  [ -z "$(pdfa_part "$file")" ] || fail "$file claims PDF/A without --pdfa"
  ! has_text "$file" '/s/' || fail "$file is signed without --sign"
done
waiver="$work/wd/$case - Form 14.1 - Waiver and Consent.pdf"
[ "$(info "$waiver" Title)" = "Form 14.1 Waiver and Consent" ] \
  || fail "form 14.1 has the title $(info "$waiver" Title)"

# The complete file: every paper that is not confidential, in order, each with its bookmark on
# its first page; the confidential sheets in files of their own only.
complete="$work/wd/$case - complete.pdf"
"$python" - "$work/wd" "$case" <<'EOF' || fail "the complete file does not hold the papers"
import json, subprocess, sys
folder, case = sys.argv[1], sys.argv[2]
lines = [l.split("\t")[0] for l in open(folder + ".out").read().splitlines()]
papers = [p for p in lines[:-1] if "CONFIDENTIAL" not in p]
def pages(path):
    shown = subprocess.run(["qpdf", "--show-npages", path], capture_output=True, text=True)
    return int(shown.stdout)
outline = subprocess.run(["qpdf", "--json", "--json-key=outlines", lines[-1]],
                         capture_output=True, text=True).stdout
outline = json.loads(outline)["outlines"]
first, expected = 1, []
for paper in papers:
    title = subprocess.run(["pdfinfo", paper], capture_output=True, text=True).stdout
    title = [l.split(":", 1)[1].strip() for l in title.splitlines() if l.startswith("Title:")][0]
    expected.append((title, first))
    first += pages(paper)
found = [(o["title"], o["destpageposfrom1"]) for o in outline]
if found != expected or pages(lines[-1]) != first - 1:
    sys.exit("bookmarks %s, expected %s; %d pages" % (found, expected, pages(lines[-1])))
EOF
for sheet in "$work/wd"/*CONFIDENTIAL*.pdf; do
  has_text "$sheet" 'PERSONAL IDENTIFIERS' || fail "$sheet is not a confidential sheet"
done
! has_text "$complete" 'PERSONAL IDENTIFIERS' \
  || fail "the complete file holds a confidential sheet"

# Without LibreOffice: status 1, the reason said once for all the papers, no complete file.
status=0
PATH=/nonexistent "$cli" export "$wrongful" --forms 14_0,CPID -d "$work/nolo" >/dev/null \
  2>"$work/nolo.err" || status=$?
[ "$status" = 1 ] || fail "export without LibreOffice ended with status $status"
[ "$(grep -c 'LibreOffice Writer is not installed' "$work/nolo.err")" = 1 ] \
  || fail "export without LibreOffice said: $(cat "$work/nolo.err")"
[ ! -e "$work/nolo/$case - complete.pdf" ] || fail "a complete file without its papers"

# Signed and PDF/A: "/s/" and the attorney's name on the attorney's lines (form 14.0: the
# application; form 14.3: the report and the certificate of service), never on the applicant's
# sworn signature; every file identifies itself as PDF/A-2.
packet signed "$wrongful" --forms 14_0,14_3,CPID --pdfa --sign
declare -A signatures=(
  ["$case - Form 14.0 - Application to Approve Settlement and Distribution.pdf"]=1
  ["$case - Form 14.3 - Report of Distribution.pdf"]=2
  ["$case - complete.pdf"]=3
)
for file in "$work/signed"/*.pdf; do
  name=$(basename "$file")
  [ "$(pdfa_part "$file")" = 2 ] || fail "$name is not identified as PDF/A-2"
  lines=$(pdftotext "$file" - | grep -o '/s/.*' || true)
  count=$(printf '%s' "$lines" | grep -c . || true)
  [ "$count" = "${signatures[$name]:-0}" ] || fail "$name has $count signed lines"
  others=$(printf '%s\n' "$lines" | grep -v "^/s/ $attorney\$" || true)
  [ -z "$others" ] || fail "$name signs another than the attorney: $others"
done
application="$work/signed/$case - Form 14.0 - Application to Approve Settlement and"
application+=" Distribution.pdf"
has_text "$application" 'Margaret A. Whitcombe' || fail "form 14.0 lost the applicant's name"

# The minor's and the adult ward's settlements with their papers, PDF/A: a file per paper, the
# confidential sheet apart, every file PDF/A-2.
for example in minor-settlement:minors-claim:"2025 MS 00128" \
  adult-ward-settlement:adult-wards-claim:"2019 GD 00774"; do
  IFS=: read -r name kind number <<<"$example"
  packet "$name" "$examples/$name.tl5" --forms "$kind" --pdfa
  [ -f "$work/$name/$number - complete.pdf" ] || fail "$name has no complete file"
  confidential=$(ls "$work/$name" | grep -c "^$number - CONFIDENTIAL - " || true)
  [ "$confidential" = 1 ] || fail "$name has $confidential confidential files"
  for file in "$work/$name"/*.pdf; do
    [[ $(basename "$file") == "$number - "* ]] || fail "$file is not named for the case"
    [ "$(pdfa_part "$file")" = 2 ] || fail "$file is not identified as PDF/A-2"
  done
  ! has_text "$work/$name/$number - complete.pdf" 'PERSONAL IDENTIFIERS' \
    || fail "the complete file of $name holds a confidential sheet"
done

echo "$script: passed"
