#!/usr/bin/env bash
# Reviews the example cases through the command-line program, with the papers they use and with
# the papers the main job prints for each: no line must be fixed, and the status is 0. A case
# made here from the wrongful-death example is broken as a new user breaks one (the sworn date
# left out, a payment unticked, a share typed a cent short): its review names each fault with
# its paper and place and ends with status 3. A form that is no paper is a usage error (2), a
# case that cannot be read a file error (1).
#
# Usage: review_examples.sh TOLVANE5_CLI EXAMPLES_FOLDER SCRIPTS_EXAMPLES_FOLDER
set -euo pipefail
shopt -s inherit_errexit

usage="usage: review_examples.sh TOLVANE5_CLI EXAMPLES_FOLDER SCRIPTS_EXAMPLES_FOLDER"
cli=${1:?$usage}
examples=${2:?$usage}
builders=${3:?$usage}
python=${PYTHON:-python3}

script=review_examples
source "$(dirname "$0")/e2e_common.sh"

need_tools "$python"
[ -x "$cli" ] || fail "$cli is not a program"
make_work_folder review

# review CASE [--forms LIST]: the review on stdout in $work/review.txt, its status in $status.
review() {
  status=0
  "$cli" review "$@" >"$work/review.txt" 2>"$work/review.err" || status=$?
}

# lines_have_their_form NAME: every line of the review is severity, paper, place and sentence.
lines_have_their_form() {
  local place='([0-9]+:[0-9]+:[0-9]+|worksheet:(Kin|Accounting|Time):[0-9]+:[0-9]+)' bad
  bad=$(grep -vE $'^(must|check|note)\t[A-Za-z0-9_]+\t'"$place"$'\t.+$' "$work/review.txt" || true)
  [ -z "$bad" ] || fail "the review of $1 has lines of another form: $bad"
}

# The papers the main job (scripts/run) prints for each example: those of its kind of case.
declare -A filed=(
  [wrongful-death]=wrongful-death
  [minor-settlement]=minors-claim
  [adult-ward-settlement]=adult-wards-claim
)

for name in wrongful-death minor-settlement adult-ward-settlement; do
  example=$examples/$name.tl5
  [ -f "$example" ] || fail "$example not found"
  for forms in "" "${filed[$name]}"; do
    if [ -z "$forms" ]; then review "$example"; else review "$example" --forms "$forms"; fi
    musts=$(grep -c '^must' "$work/review.txt" || true)
    [ "$musts" = 0 ] || fail "the review of $name${forms:+ (--forms $forms)} must be fixed:
$(cat "$work/review.txt")"
    [ "$status" = 0 ] \
      || fail "the review of $name ended with status $status: $(cat "$work/review.err")"
    lines_have_their_form "$name"
  done
done

# The wrongful-death example broken three ways.
"$python" - "$builders" "$examples/wrongful-death.tl5" "$work/broken.tl5" <<'EOF' \
  || fail "cannot build the broken case"
import pathlib
import sys

sys.path.insert(0, sys.argv[1])
from clientfile import ClientFile

case = ClientFile.read(pathlib.Path(sys.argv[2]))
case.set(2, 18, "")          # form 14.0: the date the application is sworn to
case.set(1, 13, "")          # form 14.0: funeral and burial expenses paid, unticked
kin = case.worksheets["Kin Worksheet - ***************"]
kin[1][12] = "44,999.99"     # a share a cent short
case.write(pathlib.Path(sys.argv[3]))
EOF
review "$work/broken.tl5" --forms 14_0,14_2
[ "$status" = 3 ] || fail "the review of the broken case ended with status $status, not 3"
lines_have_their_form "the broken case"
expect_line() {
  grep -qF "$1" "$work/review.txt" \
    || fail "the review of the broken case lacks \"$1\":
$(cat "$work/review.txt")"
}
expect_line $'must\t14_0\t2:0:18\tForm 14.0 prints a blank for "Date the application is sworn'
expect_line 'to before the court".'
expect_line $'must\t14_0\t1:0:13\tForm 14.0 gives net proceeds of 460,934.30'
expect_line $'must\t14_0\t1:0:23\t'
expect_line '0.01 is left unallocated'
expect_line $'must\t14_2\t4:0:15\t'

# Usage and file errors keep the statuses of the other commands.
review "$examples/wrongful-death.tl5" --forms 14_0,NoSuchForm
[ "$status" = 2 ] || fail "an unknown form ended with status $status, not 2"
grep -q 'unknown form NoSuchForm' "$work/review.err" || fail "no message for an unknown form"
review "$work/missing.tl5"
[ "$status" = 1 ] || fail "a missing case ended with status $status, not 1"

echo "review_examples: the examples are clean, and a broken case says what to fix"
