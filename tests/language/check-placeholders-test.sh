#!/usr/bin/env bash
# The placeholder check names a planted mismatch (a %d for a %s, a dropped
# %2) and nothing else: a reordered Qt placeholder, a kept %s and a plain
# percent sign are sound.
#   check-placeholders-test.sh CHECKER PLANTED_TS
set -uo pipefail
checker=$1 planted=$2
output=$(python3 "$checker" "$planted")
status=$?
fail() { echo "$1" >&2; echo "$output" >&2; exit 1; }
[ "$status" -eq 1 ] || fail "expected exit status 1, got $status"
grep -q "'%s is being used by %s.'" <<<"$output" || fail "the %d for a %s was not named"
grep -q "'Version %1.%2'" <<<"$output" || fail "the dropped %2 was not named"
[ "$(wc -l <<<"$output")" -eq 2 ] || fail "a sound translation was named"
echo "planted mismatches named, nothing else"
