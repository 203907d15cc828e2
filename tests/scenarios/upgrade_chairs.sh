#!/usr/bin/env bash
# A new game earns money, buys waiting chair 2 and barber chair 2 through their buy buttons,
# and opens the next day: a customer waits on chair 2 and Lerato works at station 2. A second
# run on the same data folder loads both chairs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/prelude.sh"
{
  cat "$here/lib/new_automatic_game.scn"
  cat <<'SCN'
expect WaitChair[1].isWaitChairUnlocked == false
expect Barber[1].BarberName == ""
SCN
  cat "$here/lib/earn_day.scn"
  cat <<'SCN'
expect ZAR.Zar >= 650
expect playerLVL.PlayerLVL_val == 2
# A second day's takings, as a day of automatic work brings.
set ZAR.Zar 1300
expect UpgradeShop.UpgradeAvailable == true
expect UpgradeShop.ShopBTN_obj == Pulse
tap ShopPanel.BTN_CallShop
wait 0.5
tap TabButton[Chairs].OnPointerClick
wait 0.3
expect ShopPanel.WhichShop == Chairs
expect WaitChair[1].AmountBTNtext_TMP == 500
expect WaitChair[1].buttonType_amount_obj == true
expect WaitChair[1].BTN_Anime == ScalingLoopButton
expect BarberChair[1].AmountBTNtext_TMP == 700
tap WaitChair[2].BTN_Pressed
expect WaitChair[1].isWaitChairUnlocked == true
tap BarberChair[2].BTN_Pressed
expect BarberChair[1].isBarberChairUnlocked == true
# The barber comes with the chair at once.
wait 0.1
expect Barber[1].BarberName == Lerato
wait 0.1
expect WaitChair[1].wc_upgradeLVLdata == LVL1
expect WaitChair[1].picture == 1
expect BarberChair[1].bs_upgradeLVLdata == LVL1
tap ShopPanel.BTN_CloseShop
wait 0.5
tap MainMenu.BTN_StartGame
until WaitChair[1].customerWaiting == true 90
expect Barber[1].BarberName == Lerato
expect Barber[1].BarStoolStates == NextActive
SCN
} > "$dir/buy.scn"
"$game" --headless --seed 7 --fresh-data --data-dir "$dir" --script "$dir/buy.scn"
cat > "$dir/load.scn" <<'SCN'
wait 2.8
expect WaitChair[1].isWaitChairUnlocked == true
expect WaitChair[1].wc_upgradeLVLdata == LVL1
expect BarberChair[1].isBarberChairUnlocked == true
expect BarberChair[1].bs_upgradeLVLdata == LVL1
expect BarberChair[1].picture == 1
expect Barber[1].BarberName == Lerato
expect WaitChair[2].isWaitChairUnlocked == false
SCN
"$game" --headless --seed 7 --data-dir "$dir" --script "$dir/load.scn"
echo "chairs bought, used and loaded again"
