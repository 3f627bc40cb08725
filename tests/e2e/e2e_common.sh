# What the end-to-end scripts share; each sources it after setting `script` to its own name.

# Ends the test with a message that names the script.
fail() {
  echo "$script: $*" >&2
  exit 1
}

# Fails unless every program named is on the PATH.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup)"
  done
}

# Sets $work to a new scratch folder named after PREFIX. At exit the folder goes, after its RTF
# and PDF files were copied for a look to the folder TOLVANE5_E2E_KEEP names, where it is set.
make_work_folder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane5-$1.XXXXXX")
  trap keep_work_folder EXIT
}

keep_work_folder() {
  if [ -n "${TOLVANE5_E2E_KEEP:-}" ]; then
    mkdir -p "$TOLVANE5_E2E_KEEP"
    cp "$work"/*.rtf "$work"/*.pdf "$TOLVANE5_E2E_KEEP"/ 2>/dev/null || true
  fi
  rm -rf "$work"
}
