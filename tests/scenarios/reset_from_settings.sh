#!/usr/bin/env bash
# A game with money saved and automatic mode chosen, and the age question answered: the reset from the settings, through
# its confirm button, ends on the main menu of a new game, and the store no longer holds the
# agreement, so the next start asks the age again.
set -euo pipefail
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

cat > "$dir/play.scn" <<'SCN'
wait 2.8
tap MainMenu.BTN_StartGame
wait 1
set ZAR.Zar 4321
tap GameDifficulty.BTN_Right_GM
close
SCN
"$game" --headless --seed 7 --fresh-data --data-dir "$dir" --script "$dir/play.scn" > /dev/null
# The intro's answer to the age question, as a player's first start leaves it.
python3 - "$dir/settings.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?, 2, ?)",
           ("Trimsworth2AgreementCheck", "Trimsworth2AgreementCheck"))
db.commit()
PY

cat > "$dir/reset.scn" <<'SCN'
wait 2.8
expect ZAR.Zar == 4321
expect GameDifficulty.gameMode == 1
tap MainMenu.BTN_Call_Settings
wait 0.5
tap resetGamePanel.BTN_Reset
wait 0.5
tap resetGamePanel.BTN_ResetGame
wait 1
expect GameManager.barState == MainMenu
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
"$game" --headless --seed 7 --data-dir "$dir" --script "$dir/reset.scn"

python3 - "$dir/settings.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = dict(db.execute("SELECT key, value FROM settings").fetchall())
problems = []
if "Trimsworth2AgreementCheck" in rows:
    problems.append("the agreement is still stored: the next start would not ask the age")
if rows.get("isNewGame") != 1:
    problems.append("no game is marked as made: %r" % rows.get("isNewGame"))
if rows.get("SaveTotalZar") != 100:
    problems.append("the wallet holds %r" % rows.get("SaveTotalZar"))
if rows.get("SaveCurrentDay") != 1:
    problems.append("the day counter holds %r" % rows.get("SaveCurrentDay"))
if problems:
    print("\n".join(problems))
    sys.exit(1)
PY
