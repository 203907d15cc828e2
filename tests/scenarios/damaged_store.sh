#!/usr/bin/env bash
# A settings file that is not a database is moved aside (never overwritten) and the game
# starts on an empty store: it reaches the main menu and can open a day.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/prelude.sh"
printf 'this is not a database, it is a shopping list: combs, razors, towels\n%.0s' {1..200} > "$dir/settings.db"
original="$(sha256sum < "$dir/settings.db")"
cat > "$dir/run.scn" <<'SCN'
wait 2.6
expect GameManager.barState == MainMenu
tap MainMenu.BTN_StartGame
wait 1
tap MainMenu.BTN_StartGame
wait 0.1
expect GameManager.barState == StartDay
SCN
"$game" --headless --seed 1 --data-dir "$dir" --script "$dir/run.scn" 2> "$dir/log.txt"
moved=( "$dir"/settings.db.damaged-* )
[[ -f "${moved[0]}" ]] || { echo "the damaged file was not moved aside"; cat "$dir/log.txt"; exit 1; }
[[ "$(sha256sum < "${moved[0]}")" == "$original" ]] || { echo "the damaged file was changed"; exit 1; }
grep -q "damaged" "$dir/log.txt" || { echo "no log line tells of the damaged file"; cat "$dir/log.txt"; exit 1; }
[[ -f "$dir/settings.db" ]] || { echo "no fresh store was started"; exit 1; }
echo "damaged store moved aside to $(basename "${moved[0]}")"
