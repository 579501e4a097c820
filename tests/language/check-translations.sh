#!/usr/bin/env bash
# Every text of the program has a finished translation in each language
# file: the texts of src/ are gathered into a copy of each .ts (as
# `cmake --build build --target ozmira_lupdate` would), then lrelease must
# report no unfinished and no untranslated text, and every translation must
# keep the placeholders of its source (check-placeholders.py). No text about
# the program's APR (or the Reg Z APR) may be translated by the name European
# consumer-credit law gives its own, different figure; the EU APRC's own
# texts carry that name (check-eu-names.py).
#   check-translations.sh LUPDATE LRELEASE SOURCE_DIR TS...
set -euo pipefail
lupdate=$1 lrelease=$2 sources=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$@"; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -no-obsolete "$sources" -ts "$copy"
  report=$("$lrelease" "$copy" -qm "$work/out.qm" 2>&1)
  if ! grep -q ' 0 unfinished)' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
    echo "$(basename "$ts"): texts without a finished translation:" >&2
    echo "$report" >&2
    # Name them, so that the translator knows where to start.
    python3 - "$copy" >&2 <<'PY'
import re, sys
text = open(sys.argv[1], encoding='utf-8').read()
for context in re.findall(r'<context>(.*?)</context>', text, re.S):
    name = re.search(r'<name>(.*?)</name>', context).group(1)
    for message in re.findall(r'<message[^>]*>(.*?)</message>', context, re.S):
        if re.search(r'<translation type="unfinished"|<translation\s*/>|<translation>\s*</translation>', message):
            print('  ', name, '|', re.search(r'<source>(.*?)</source>', message, re.S).group(1))
PY
    status=1
  fi
  if ! python3 "$(dirname "$0")/check-placeholders.py" "$copy" >&2; then
    echo "$(basename "$ts"): translations whose placeholders differ from their source (above)" >&2
    status=1
  fi
done

if ! python3 "$(dirname "$0")/check-eu-names.py" "$@" >&2; then
  echo "the APR translated by an EU term (above)" >&2
  status=1
fi
exit $status
