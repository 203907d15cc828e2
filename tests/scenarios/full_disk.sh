#!/usr/bin/env bash
# A disk that fills up during play: the game plays on from memory, tells the player once in
# their language, and the settings file keeps every save it already had. Once there is room
# again the game starts as it was last stored.
set -euo pipefail
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
data="$dir/data"

# A game of its own: Afrikaans and automatic mode.
cat > "$dir/first.scn" <<'SCN'
wait 2.8
tap MainMenu.BTN_Call_Settings
wait 0.5
tap LangPanel.BTN_Right_GM
expect setLanguage.language_val == 1
tap MainMenu.BTN_Back_Settings
wait 0.5
tap MainMenu.BTN_StartGame
wait 1
tap GameDifficulty.BTN_Right_GM
expect GameDifficulty.gameMode == 1
SCN
"$game" --headless --seed 1 --data-dir "$data" --script "$dir/first.scn" > "$dir/first.log" 2>&1 ||
  { echo "could not make the game"; cat "$dir/first.log"; exit 1; }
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
cat > "$dir/full.scn" <<'SCN'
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
tap MainMenu.BTN_StartGame
wait 0.5
expect GameManager.barState == StartDay
until GameManager.barState == CloseDay 400
wait 5.5
tap gameOverPanel.BTN_CloseRewardPanel
wait 0.5
tap GameManager.BTN_Report_Close
expect GameManager.barState == Barbershop_Upgrade
expect PlayerDays.CurrentDay_val == 2
wait 1
expect SaveNotice.visible == false
SCN
TW_STORE_DISK_FULL_AFTER=0 "$game" --headless --seed 1 --data-dir "$data" --script "$dir/full.scn" > "$dir/full.log" 2>&1 ||
  { echo "the game did not play on a full disk"; cat "$dir/full.log"; exit 1; }
grep -q "could not save" "$dir/full.log" || { echo "no log line tells of the failing saves"; cat "$dir/full.log"; exit 1; }

rows > "$dir/after.txt"
diff "$dir/before.txt" "$dir/after.txt" || { echo "the full disk changed what was stored"; exit 1; }

# Room again: the game is the one that was stored, and no notice comes.
cat > "$dir/again.scn" <<'SCN'
wait 2.8
expect SaveNotice.visible == false
expect setLanguage.language_val == 1
expect GameDifficulty.gameMode == 1
expect PlayerDays.CurrentDay_val == 1
SCN
"$game" --headless --seed 1 --data-dir "$data" --script "$dir/again.scn" > "$dir/again.log" 2>&1 ||
  { echo "the stored game did not come back"; cat "$dir/again.log"; exit 1; }
echo "full disk played on and left the stored game as it was"
