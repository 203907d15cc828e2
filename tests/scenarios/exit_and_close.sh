#!/usr/bin/env bash
# Closing the window between days keeps a barber skill just bought in the barber menu; the exit
# button shows its panel, saves, and quits two seconds later with exit code 0; the next start
# finds what it saved.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/prelude.sh"
{
  cat "$here/lib/new_automatic_game.scn"
  # The skill point three days of work would give.
  cat <<'SCN'
set BarberChar[1].SkillPoints 1
tap Barber[1].BTN_CallBarberMenu
wait 0.5
expect BarberChar[0].SkillPoints > 0
tap barberMenu.BTN_LevelUP_CuttingEdge
expect BarberChar[0].cuttingEdgeLVL == 1
tap barberMenu.BarberMenu_MoveOUT
wait 0.5
close
echo still running after the window closed
SCN
} > "$dir/close.scn"
# The game is made by a first short run, so that the barber's keys written later are the ones
# every following run reads.
printf 'wait 2.8\nquit\n' > "$dir/make.scn"
"$game" --headless --seed 7 --fresh-data --data-dir "$dir" --script "$dir/make.scn" > /dev/null
out="$("$game" --headless --seed 7 --data-dir "$dir" --script "$dir/close.scn" 2>&1)" ||
  { echo "$out"; echo "closing the window did not end the run cleanly"; exit 1; }
if grep -q "still running" <<<"$out"; then echo "the game went on after its window closed"; exit 1; fi

cat > "$dir/exit.scn" <<'SCN'
wait 2.8
expect BarberChar[0].cuttingEdgeLVL == 1
tap MainMenu.BTN_StartGame
wait 1
expect BackKey.nextAction == Exit
tap ExistGame.Exit
expect ExistGame.panel == true
expect ExistGame.UIText == "Saving your barbershop..."
wait 1.9
echo still saving
wait 0.2
echo still running after the exit
SCN
set +e
out="$("$game" --headless --seed 7 --data-dir "$dir" --script "$dir/exit.scn" 2>&1)"
code=$?
set -e
[[ $code -eq 0 ]] || { echo "$out"; echo "the exit ended with code $code"; exit 1; }
grep -q "still saving" <<<"$out" || { echo "$out"; echo "the game quit before two seconds"; exit 1; }
if grep -q "still running after the exit" <<<"$out"; then echo "the game did not quit after two seconds"; exit 1; fi

# Presses while the exit panel is still growing, on the play button under it and the back key:
# nothing under the panel takes them (a day started there was cut off by the quit), and the game
# quits all the same.
cat > "$dir/paused.scn" <<'SCN'
wait 2.8
tap MainMenu.BTN_StartGame
wait 1
tap ExistGame.Exit
wait 0.05
pointer 1146 62
wait 0.5
expect GameManager.barState == Barbershop_Upgrade
key Escape
wait 1
expect GameManager.barState == Barbershop_Upgrade
expect Time.timeScale == 1
wait 1.5
echo still running after presses under the exit panel
SCN
paused_dir="$(mktemp -d)"
"$game" --headless --seed 7 --fresh-data --data-dir "$paused_dir" --script "$dir/paused.scn" > "$dir/paused.txt" 2>&1 ||
  { cat "$dir/paused.txt"; rm -rf "$paused_dir"; echo "presses under the exit panel reached the shop"; exit 1; }
rm -rf "$paused_dir"
if grep -q "still running" "$dir/paused.txt"; then echo "presses under the exit panel kept the game from quitting"; exit 1; fi

cat > "$dir/again.scn" <<'SCN'
wait 2.8
expect BarberChar[0].cuttingEdgeLVL == 1
expect BarberChar[0].SkillPoints == 0
SCN
"$game" --headless --seed 7 --data-dir "$dir" --script "$dir/again.scn"
echo "window close and exit both kept the game"
