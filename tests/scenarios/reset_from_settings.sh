#!/usr/bin/env bash
# The player's own way through a reset: a first start answers the age question and makes a
# game with money saved and automatic mode chosen; the second start does not ask the age again
# and finds that game; the reset from the settings, through its confirm button, ends on the
# main menu of a new game; and the next start asks the age again.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/prelude.sh"

cat > "$dir/first.scn" <<'SCN'
until Agreements.AgeChecker_obj == true 3
pointer 360 440
key Right
wait 0.1
tap Agreements.BTN_ContiueAge
until Scene.name == Shop 1
until MainMenu.MainMenuTab_OBJ == true 3
until LoadingScreen.shown == false 3
tap MainMenu.BTN_StartGame
wait 1
set ZAR.Zar 4321
tap GameDifficulty.BTN_Right_GM
close
SCN
"$game" --headless --seed 7 --intro --fresh-data --data-dir "$dir" --script "$dir/first.scn" > /dev/null ||
  { echo "the first start did not make a game"; exit 1; }

cat > "$dir/reset.scn" <<'SCN'
wait 1.95
expect Agreements.AgeChecker_obj == false
until Scene.name == Shop 1
until MainMenu.MainMenuTab_OBJ == true 3
until LoadingScreen.shown == false 3
expect ZAR.Zar == 4321
expect GameDifficulty.gameMode == 1
tap MainMenu.BTN_Call_Settings
wait 0.5
tap resetGamePanel.BTN_Reset
wait 0.5
tap resetGamePanel.BTN_ResetGame
wait 1
expect GameManager.barState == MainMenu
expect LoadingScreen.shown == true
wait 2
expect GameManager.barState == MainMenu
expect MainMenu.MainMenuTab_OBJ == true
expect ZAR.Zar == 100
expect PlayerDays.CurrentDay_val == 1
expect GameDifficulty.gameMode == 0
tap MainMenu.BTN_StartGame
wait 1
expect GameManager.barState == Barbershop_Upgrade
SCN
"$game" --headless --seed 7 --intro --data-dir "$dir" --script "$dir/reset.scn" ||
  { echo "the reset from the settings did not end on a new game"; exit 1; }

python3 - "$dir/settings.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = dict(db.execute("SELECT key, value FROM settings").fetchall())
problems = []
if "Trimsworth2AgreementCheck" in rows:
    problems.append("the agreement is still stored")
if rows.get("isNewGame") != 1:
    problems.append("no game is marked as made: %r" % rows.get("isNewGame"))
if rows.get("SaveTotalZar") != 100:
    problems.append("the wallet holds %r" % rows.get("SaveTotalZar"))
if rows.get("SaveGameMode") != 0:
    problems.append("the game mode holds %r" % rows.get("SaveGameMode"))
if problems:
    print("\n".join(problems))
    sys.exit(1)
PY

printf 'until Agreements.AgeChecker_obj == true 3\n' > "$dir/asks.scn"
"$game" --headless --seed 7 --intro --data-dir "$dir" --script "$dir/asks.scn" > /dev/null ||
  { echo "the start after a reset did not ask the age again"; exit 1; }
