#!/usr/bin/env bash
# The EU-name check names the program's APR and the Reg Z APR translated by
# an EU term, and nothing else: the EU APRC's own texts may use those names,
# and a neutral "Jahreszins" is sound.
#   check-eu-names-test.sh CHECKER PLANTED_TS
set -uo pipefail
checker=$1 planted=$2
output=$(python3 "$checker" "$planted")
status=$?
fail() { echo "$1" >&2; echo "$output" >&2; exit 1; }
[ "$status" -eq 1 ] || fail "expected exit status 1, got $status"
grep -q "'APR' translated" <<<"$output" || fail "the APR as Effektiver Jahreszins was not named"
grep -q "'Reg Z APR' translated" <<<"$output" || fail "the Reg Z APR as TAEG was not named"
grep -q "'The annual percentage rate of Regulation Z" <<<"$output" ||
  fail "the annual percentage rate as taux annuel effectif was not named"
[ "$(wc -l <<<"$output")" -eq 3 ] || fail "a sound translation was named"
echo "planted EU names of the APR named, nothing else"
