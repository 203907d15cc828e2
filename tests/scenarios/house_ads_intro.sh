#!/usr/bin/env bash
# A run that begins with the intro: the advertising manager made there, with the screen of our
# own advertisements, comes along into the shop, gets the child-directed flag of the age given
# and plays a card there to its reward.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/prelude.sh"
cat > "$dir/intro.scn" <<'SCN'
until LogoAnimator.stage == FadeOut 3
until Agreements.AgeChecker_obj == true 2
wait 0.5
tap Agreements.BTN_ContiueAge
until Scene.name == Shop 2
expect AdsManager.initialized == true
until MainMenu.MainMenuTab_OBJ == true 3
wait 1.5
tap MainMenu.BTN_StartGame
wait 1
until AdsManager.isReady == true 30
expect AdsManager.house.childDirected == true
expect AdsManager.childDirected == true
tap Barber[1].BTN_CallBarberMenu
wait 0.5
tap barberMenu.BTN_EXPBoost
wait 2
expect AdsManager.isShowing == true
until AdsManager.house.countdownOver == true 12
tap HouseAdView.BTN_Collect
expect AdsManager.isShowing == false
SCN
"$game" --intro --headless --seed 7 --fresh-data --data-dir "$dir/data" --script "$dir/intro.scn"
