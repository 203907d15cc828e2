#!/usr/bin/env bash
# A few autoplay days in both modes, with a reset to a new game among them: every rule holds
# after every day and after the reset, nothing gets stuck, and the same seed plays the very
# same run again.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/prelude.sh"
for run in a b; do
  TW_AUTOPLAY_RESETS=0.5 "$game" --autoplay "${TW_AUTOPLAY_DAYS:-4}" --seed 11 --data-dir "$dir/$run" > "$dir/$run.txt" 2> "$dir/$run.log" ||
    { echo "autoplay run $run failed"; cat "$dir/$run.txt"; tail -20 "$dir/$run.log"; exit 1; }
done
cat "$dir/a.txt"
grep -q "invariant breaks 0, stuck 0" "$dir/a.txt" || { echo "rules broken or stuck"; exit 1; }
grep -q "modes both" "$dir/a.txt" || { echo "only one game mode was played"; exit 1; }
grep -q "reset to a new game, breaks 0" "$dir/a.txt" || { echo "no reset was played"; exit 1; }
# This seed's reset comes right after the review prompt has come up over the shop.
TW_AUTOPLAY_RESETS=0.5 "$game" --autoplay 4 --seed 2 --data-dir "$dir/review" > "$dir/review.txt" 2> "$dir/review.log" ||
  { echo "the autoplay run with the review prompt failed"; cat "$dir/review.txt"; exit 1; }
grep -q "reset to a new game, breaks 0" "$dir/review.txt" || { echo "no reset was played over the review prompt"; exit 1; }
# Memory figures differ from run to run; everything else must not.
diff <(grep -v "memory" "$dir/a.txt") <(grep -v "memory" "$dir/b.txt") ||
  { echo "the same seed gave another run"; exit 1; }
