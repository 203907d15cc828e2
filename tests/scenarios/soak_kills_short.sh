#!/usr/bin/env bash
# A few kills of a playing game, at random moments and half-way through its settings writes,
# some of them a reset's: each leaves a sound file holding whole save events only, and the game
# plays on from it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$(GAME="$1" SOAK_KILLS="${TW_SOAK_KILLS:-8}" "$root/scripts/soak" kills 2> /dev/null)"
echo "$out"
grep -q "damaged 0, split save events 0, whole [0-9]*, game failing to play on afterwards 0" <<< "$out"
# A quarter of the kills are aimed inside a reset: they must land there.
grep -q " [1-9][0-9]* cut a reset short" <<< "$out" || { echo "no kill landed inside a reset"; exit 1; }
