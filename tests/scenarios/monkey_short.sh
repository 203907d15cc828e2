#!/usr/bin/env bash
# Random taps, clicks and back keys across restarts on one data folder: no crash, every rule
# holds at every quiet moment, and no state is left that the offered buttons cannot leave.
set -euo pipefail
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$game" --monkey 5 --events "${TW_MONKEY_EVENTS:-1500}" --data-dir "$dir/data" > "$dir/out.txt" 2> "$dir/log.txt" ||
  { echo "the monkey run failed"; cat "$dir/out.txt"; tail -20 "$dir/log.txt"; exit 1; }
tail -1 "$dir/out.txt"
