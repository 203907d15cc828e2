#!/usr/bin/env bash
# A settings file in a folder that lost its write permission still holds the player's game:
# it is loaded and played from, a translated notice says that progress is not kept, and
# nothing in the folder is written. Once the folder is writable again the game is as it was.
set -euo pipefail
game="$1"
dir="$(mktemp -d)"
trap 'chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
chmod 755 "$dir"
data="$dir/data"

# A game of its own: Afrikaans and automatic mode, both written at once.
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

( cd "$data" && sha256sum * ) > "$dir/before.txt"
chmod -R a-w "$data"
chmod a+rx "$data"

# Loaded, the notice up in the player's language, then a whole day played.
cat > "$dir/locked.scn" <<'SCN'
wait 2.8
expect SaveNotice.visible == true
expect SaveNotice.body contains stoorgids
expect setLanguage.language_val == 1
expect GameDifficulty.gameMode == 1
tap SaveNotice.BTN_Close
wait 0.5
expect SaveNotice.visible == false
tap MainMenu.BTN_StartGame
wait 1
tap GameDifficulty.BTN_Left_GM
expect GameDifficulty.gameMode == 0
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
SCN
# File permissions do not bind the superuser: play as nobody then.
as_player=()
if [[ "$(id -u)" == "0" ]]; then as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
"${as_player[@]}" "$game" --headless --seed 1 --data-dir "$data" --script "$dir/locked.scn" > "$dir/locked.log" 2>&1 ||
  { echo "the read-only game did not play"; cat "$dir/locked.log"; exit 1; }
grep -q "cannot be written" "$dir/locked.log" || { echo "no log line tells of the read-only file"; cat "$dir/locked.log"; exit 1; }

( cd "$data" && sha256sum * ) > "$dir/after.txt"
diff "$dir/before.txt" "$dir/after.txt" || { echo "the read-only folder was written"; exit 1; }

# Writable again: the game is the one that was stored, and no notice comes.
chmod -R u+w "$data"
cat > "$dir/again.scn" <<'SCN'
wait 2.8
expect SaveNotice.visible == false
expect setLanguage.language_val == 1
expect GameDifficulty.gameMode == 1
expect PlayerDays.CurrentDay_val == 1
SCN
"$game" --headless --seed 1 --data-dir "$data" --script "$dir/again.scn" > "$dir/again.log" 2>&1 ||
  { echo "the stored game did not come back"; cat "$dir/again.log"; exit 1; }
echo "read-only store played and left as it was"
