#!/usr/bin/env bash
# Proves that everything the repository generates is what its generators make today: the page
# screens, page templates, page data files and headers of the forms (scripts/forms), the
# worksheet printout templates, the example cases (data/examples) and the client files of the
# golden cases (tests/data/cases). The generators run in a scratch copy of the source tree; any
# file they write that differs from the committed one is named and fails the test.
#
# Usage: generated_data_current.sh SOURCE_DIR TOLVANE5_CLI
set -euo pipefail

usage="usage: generated_data_current.sh SOURCE_DIR TOLVANE5_CLI"
source_dir=${1:?$usage}
cli=${2:?$usage}
# The generators need Debian's python3 (python3-fonttools and the like are not needed here, but
# a pyenv python3 on the PATH may lack the standard modules the scripts use).
python=${PYTHON:-/usr/bin/python3}
[ -x "$python" ] || python=python3

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tolvane5-generated.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# A copy of the sources (the files git knows, as they are in the work tree), so the generators
# write beside the committed files.
list_sources() {
  git ls-files -z --cached --others --exclude-standard 2>/dev/null ||
    find . -type f -not -path './build*' -print0
}
(
  cd "$source_dir"
  list_sources | while IFS= read -r -d '' file; do
    if [ -f "$file" ]; then cp --parents -- "$file" "$scratch"; fi
  done
)

cd "$scratch"
"$python" scripts/forms/make_forms.py >/dev/null
"$python" scripts/forms/make_worksheet_templates.py data/RTF >/dev/null
"$python" scripts/examples/make_examples.py "$cli" data/examples >/dev/null
"$python" scripts/examples/make_golden_cases.py "$cli" tests/data/cases >/dev/null

stale=()
while IFS= read -r -d '' file; do
  committed="$source_dir/${file#./}"
  if [ ! -f "$committed" ]; then
    stale+=("${file#./} (generated, not committed)")
  elif ! cmp -s "$file" "$committed"; then
    stale+=("${file#./}")
  fi
done < <(find . -type f -newer "$scratch/scripts/forms/make_forms.py" -not -name '*.pyc' -print0)

if ((${#stale[@]})); then
  echo "generated_data_current: these files differ from what their generators make now;" >&2
  echo "run the generator and commit the result (see forms/README.md):" >&2
  printf '  %s\n' "${stale[@]}" >&2
  exit 1
fi
echo "generated_data_current: every generated file is current"
