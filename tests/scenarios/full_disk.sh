#!/usr/bin/env bash
# A disk that fills up during play: the game plays on from memory, tells the player once in
# their language, and the settings file keeps every save it already had. Once there is room
# again the game starts as it was last stored.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/prelude.sh"
source "$here/lib/stored_game.sh"
data="$dir/data"

make_stored_game
rows() {
  python3 -c "
import sqlite3, sys
con = sqlite3.connect('file:%s?mode=ro' % sys.argv[1], uri=True)
print(con.execute('PRAGMA integrity_check').fetchone()[0])
for row in con.execute('SELECT key, kind, value FROM settings ORDER BY key'): print(row)" "$data/settings.db"
}
rows > "$dir/before.txt"

# The disk is full from the first write on. The first save that fails brings the notice; the
# day is played, and the report's save failing too brings no second one.
{
  cat <<'SCN'
wait 2.8
expect SaveNotice.visible == false
expect GameDifficulty.gameMode == 1
tap MainMenu.BTN_StartGame
wait 1
tap GameDifficulty.BTN_Left_GM
expect GameDifficulty.gameMode == 0
wait 0.2
expect SaveNotice.visible == true
expect SaveNotice.body contains skyf
tap SaveNotice.BTN_Close
wait 0.5
expect SaveNotice.visible == false
SCN
  cat "$here/lib/automatic_day.scn"
  cat <<'SCN'
wait 1
expect SaveNotice.visible == false
SCN
} > "$dir/full.scn"
TW_STORE_DISK_FULL_AFTER=0 "$game" --headless --seed 1 --data-dir "$data" --script "$dir/full.scn" > "$dir/full.log" 2>&1 ||
  { echo "the game did not play on a full disk"; cat "$dir/full.log"; exit 1; }
grep -q "could not save" "$dir/full.log" || { echo "no log line tells of the failing saves"; cat "$dir/full.log"; exit 1; }

rows > "$dir/after.txt"
diff "$dir/before.txt" "$dir/after.txt" || { echo "the full disk changed what was stored"; exit 1; }

# Room again: the game is the one that was stored, and no notice comes.
expect_stored_game_back
echo "full disk played on and left the stored game as it was"
