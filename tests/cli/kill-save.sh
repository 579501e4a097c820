#!/usr/bin/env bash
# kill -9 at random moments during `ozmira-cli calc DOC --save TARGET`, for
# a small document and for one of several megabytes. After every kill the
# target must be the complete old file or the complete new one, and nothing
# else may be in the folder: no temporary file, no half-written target. A
# temporary file that a kill leaves in the moment between naming the new
# file and renaming it is counted, and the next save must remove it.
#
#   kill-save.sh OZMIRA_CLI [ROUNDS]
#
# ROUNDS (default 40) kills per document. Prints the counts of each
# outcome and fails on the first broken promise.
set -euo pipefail

cli=${1:?usage: kill-save.sh OZMIRA_CLI [ROUNDS]}
rounds=${2:-40}
work=$(mktemp -d "${TMPDIR:-/tmp}/ozmira-kill-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# A monthly loan; the large one carries a borrower's address of 2 MB, so
# that writing it takes long enough to be killed half-way.
document() {
  local address=$1
  printf '[Loan]\r\nAmount=25000\r\nContractDate22=45429\r\nFirstDueDate22=45460\r\n'
  printf 'NoPmts=60\r\nInterestRate=6.25\r\nPeriodicPmt=400\r\nAmortization=1\r\n\r\n'
  printf '[Loan\\PaymentPeriod]\r\nValue=8193\r\n\r\n[Settings]\r\nDueMode=0\r\nWhatToCalc=4\r\n\r\n'
  printf '[Loan\\Customer]\r\nAddress=%s\r\nName=Kill Test\r\n\r\n' "$address"
}

# Milliseconds since the epoch.
now_ms() {
  date +%s%3N
}

run_document() {
  local label=$1 source=$2
  local folder="$work/$label"
  mkdir -p "$folder"
  local old="$work/$label.old" new="$work/$label.new" target="$folder/target.ozp"

  # The old content is a document too, so that the save reads it as the
  # program would; the new one is what a complete save writes.
  printf 'old %s\r\n' "$label" >"$old"
  cat "$source" >>"$old"
  "$cli" calc "$source" --save "$new" >/dev/null

  # How long one save takes (the fastest of three), so that the kills
  # spread over all of it.
  local start end span=1000000 try
  for try in 1 2 3; do
    cp "$old" "$target"
    start=$(now_ms)
    "$cli" calc "$source" --save "$target" >/dev/null
    end=$(now_ms)
    if ((end - start < span)); then span=$((end - start)); fi
  done
  span=$((span * 12 / 10 + 2))

  local olds=0 news=0 leftovers=0 round delay pid entries
  for ((round = 0; round < rounds; round++)); do
    cp "$old" "$target"
    "$cli" calc "$source" --save "$target" >/dev/null 2>&1 &
    pid=$!
    delay=$((RANDOM % span))
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    if cmp -s "$target" "$old"; then
      olds=$((olds + 1))
    elif cmp -s "$target" "$new"; then
      news=$((news + 1))
    else
      fail "$label round $round: the target is neither the old nor the new file ($(stat -c %s "$target") bytes)"
    fi
    entries=$(ls -A "$folder")
    if [[ "$entries" != "target.ozp" ]]; then
      leftovers=$((leftovers + 1))
      # The next complete save must clean up after the killed one.
      "$cli" calc "$source" --save "$target" >/dev/null
      entries=$(ls -A "$folder")
      [[ "$entries" == "target.ozp" ]] || fail "$label round $round: left behind: $entries"
    fi
  done
  echo "$label: $rounds kills over ${span} ms: $olds old, $news new, $leftovers left a temporary file (removed by the next save)"
}

small="$work/small.ozp"
large="$work/large.ozp"
document "1 Sample Street" >"$small"
document "$(head -c 2097152 /dev/zero | tr '\0' 'x')" >"$large"

run_document small "$small"
run_document large "$large"
