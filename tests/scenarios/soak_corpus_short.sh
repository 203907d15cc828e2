#!/usr/bin/env bash
# A sample of the bad-store corpus: broken files, another schema, bad values under stored keys
# and folders the game cannot write; each starts the game and plays a day with no crash, no
# hang, values in range and nothing bad written back.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$(GAME="$1" SOAK_CORPUS_EVERY="${TW_SOAK_CORPUS_EVERY:-40}" "$root/scripts/soak" corpus 2> /dev/null)"
echo "$out"
grep -q "failures 0" <<< "$out"
