#!/usr/bin/env bash
# The layer check passes on the sources and names a planted upward include
# and a planted Qt header in the engine, in a copy of the sources.
#   check-layers-test.sh CHECK SOURCE_DIR
set -uo pipefail
check=$1 sources=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$check" "$sources" || { echo "the sources break the layer order (above)" >&2; exit 1; }

cp -r "$sources" "$work/src"
printf '#include "app/Startup.h"\n' >>"$work/src/ui/ResultField.cpp"
printf '#include "document/LoanDocument.h"\n#include <QString>\n' >>"$work/src/engine/LoanSet.cpp"
# The help layer stands on the widget kit, not on the windows.
printf '#include "ui/LoanCalcShowForm.h"\n' >>"$work/src/help/AboutBox.cpp"
output=$("$check" "$work/src") && { echo "planted includes passed the check" >&2; exit 1; }
for expected in "src/ui/ResultField.cpp:.*app/Startup.h" "src/engine/LoanSet.cpp:.*document/LoanDocument.h" \
                "src/engine/LoanSet.cpp:.*<QString>" "src/help/AboutBox.cpp:.*ui/LoanCalcShowForm.h"; do
  grep -q "$expected" <<<"$output" || { echo "not named: $expected" >&2; echo "$output" >&2; exit 1; }
done
[ "$(wc -l <<<"$output")" -eq 4 ] || { echo "more than the planted includes named:" >&2; echo "$output" >&2; exit 1; }
echo "the sources keep the layer order; the planted includes are named"
