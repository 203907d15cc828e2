#!/usr/bin/env bash
# Random taps, clicks and back keys across restarts on one data folder, once starting in the
# shop and once through the intro: no crash, every rule holds at every quiet moment, and no
# state is left that the offered buttons cannot leave.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/prelude.sh"
"$game" --monkey 5 --events "${TW_MONKEY_EVENTS:-900}" --data-dir "$dir/data" > "$dir/out.txt" 2> "$dir/log.txt" ||
  { echo "the monkey run failed"; cat "$dir/out.txt"; tail -20 "$dir/log.txt"; exit 1; }
tail -1 "$dir/out.txt"
# Every start through the intro, its age question included, on a folder of its own.
"$game" --monkey 6 --intro --events "${TW_MONKEY_INTRO_EVENTS:-600}" --data-dir "$dir/intro" > "$dir/intro.txt" 2> "$dir/intro.log" ||
  { echo "the monkey run through the intro failed"; cat "$dir/intro.txt"; tail -20 "$dir/intro.log"; exit 1; }
tail -1 "$dir/intro.txt"
# The rules are checked in the shop only: checks made mean the intro handed over to it.
grep -q ", [1-9][0-9]* checks" "$dir/intro.txt" || { echo "the intro never handed over to the shop"; exit 1; }
