#!/usr/bin/env bash
# The player's way in, twice on one fresh install: the first start shows the logo, the age
# panel, the loading panel and then the main menu; the second skips the age panel and reaches
# the main menu after the logo's two seconds and the load sequence.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/prelude.sh"

cat > "$dir/first.scn" <<'SCN'
expect Scene.name == Intro
wait 0.5
expect LogoAnimator.alpha > 0.3
expect Agreements.AgeChecker_obj == false
until LogoAnimator.stage == FadeOut 1
until Agreements.AgeChecker_obj == true 1.1
expect LogoAnimator.alpha < 0.05
expect Agreements.Header_Text == Select Your Age
expect LoadingScreen.shown == false
# Thirteen, a year under the age advertising treats as grown up: one click on the slider, then
# the arrow keys.
pointer 360 440
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Right
wait 0.1
expect AgeSelection.Age == 13
tap Agreements.BTN_ContiueAge
wait 0.1
expect LoadingScreen.shown == true
expect LoadingScreen.ls_txt == Loading Your Barbershop
expect Scene.name == Intro
until Scene.name == Shop 0.5
expect AdsManager.childDirected == true
expect AdsManager.initialized == true
until MainMenu.MainMenuTab_OBJ == true 3
expect GameManager.barState == MainMenu
SCN

# From the second start on the age is not asked: 2 s of logo, 0.5 s of loading panel, then the
# shop's own start of 2.25 s before its main menu slides in.
cat > "$dir/second.scn" <<'SCN'
expect Scene.name == Intro
wait 1.95
expect Agreements.AgeChecker_obj == false
expect LoadingScreen.shown == false
wait 0.1
expect LoadingScreen.shown == true
expect Agreements.AgeChecker_obj == false
wait 0.4
expect Scene.name == Intro
until Scene.name == Shop 0.2
expect AdsManager.initialized == true
wait 2
expect MainMenu.MainMenuTab_OBJ == false
until MainMenu.MainMenuTab_OBJ == true 0.5
expect GameManager.barState == MainMenu
SCN

"$game" --headless --seed 7 --intro --fresh-data --data-dir "$dir" --script "$dir/first.scn" ||
  { echo "the first start did not go logo, age panel, loading, main menu"; exit 1; }
"$game" --headless --seed 7 --intro --data-dir "$dir" --script "$dir/second.scn" ||
  { echo "the second start did not skip the age panel"; exit 1; }
# A scripted run without --intro begins in the shop, asks nothing and stores nothing of it.
printf 'expect Scene.name == Shop\nwait 2.8\nexpect MainMenu.MainMenuTab_OBJ == true\n' > "$dir/plain.scn"
other="$(mktemp -d)"
trap 'rm -rf "$dir" "$other"' EXIT
"$game" --headless --seed 7 --fresh-data --data-dir "$other" --script "$dir/plain.scn" > /dev/null
printf 'until Agreements.AgeChecker_obj == true 3\n' > "$dir/asks.scn"
"$game" --headless --seed 7 --intro --data-dir "$other" --script "$dir/asks.scn" > /dev/null ||
  { echo "a run that began in the shop stored an answer to the age question"; exit 1; }
# The bots and the benchmark drive the shop from its first frame: they refuse the intro.
if "$game" --headless --intro --autoplay 1 --data-dir "$other" > /dev/null 2>&1; then
  echo "--intro was taken with --autoplay"; exit 1
fi
