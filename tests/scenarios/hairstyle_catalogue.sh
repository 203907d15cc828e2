#!/usr/bin/env bash
# A shop with money buys a hairstyle, a tool level and catalogue slot 2, places the new
# hairstyle in the slot and opens a day: the customers ask for the hairstyles of both slots
# and for no other. The next start on the same data folder has the slots, the hairstyle and
# the tool level back.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/prelude.sh"
cat > "$dir/buy.scn" <<'SCN'
wait 2.8
set ZAR.Zar 5000
set playerLVL.PlayerLVL_val 4
tap MainMenu.BTN_StartGame
wait 1
tap ShopPanel.BTN_CallShop
wait 0.5
tap TabButton[HairStyles].OnPointerClick
wait 0.3
expect HairStyle[2].AmountBTNtext_TMP == 500
tap HairStyle[2].BTN_UnlockItem
expect HairStyle[2].isHairStyleUnlocked == true
expect ZAR.Zar == 4500
tap TabButton[Tools].OnPointerClick
wait 0.3
expect Tool_Shop[0].BTNtext_TMP == 500
tap Tool_Shop[HairComb].BTN_UpgradeItem
expect Tool_Shop[0].Tool_UpgradeLVL_val == 2
expect Tool_Shop[0].waitTime == 3.4
tap TabButton[HairStyles].OnPointerClick
wait 0.3
tap HairStyleCata.BTN_CallCata
wait 0.6
expect HairStyleCata.Slot_Amount_TMP == 300
tap HairStyleCata.BTN_BuySlot
expect HairStyleCata.CatalogSlots == 2
expect HairStyleCata.HairStyles[1] == 0
wait 0.1
tap CataSlotBTN[2].BTN_Pressed
expect HairStyleCata.Slot == SLOT2
wait 0.1
tap CataHairStyleBTN[2].BTN_Pressed
expect HairStyleCata.Slot == NONE
expect HairStyleCata.HairStyles[0] == 0
expect HairStyleCata.HairStyles[1] == 2
wait 0.1
expect HairStyleCata.slots[1].poster contains style_02_small
tap HairStyleCata.BTN_ExitCata
wait 0.6
tap ShopPanel.BTN_CloseShop
wait 0.5
set WaitChair[2].isWaitChairUnlocked true
set WaitChair[3].isWaitChairUnlocked true
set WaitChair[4].isWaitChairUnlocked true
set WaitChair[5].isWaitChairUnlocked true
tap MainMenu.BTN_StartGame
wait 70
dump
expect HairStyleCata.requestCount[0] > 0
expect HairStyleCata.requestCount[2] > 0
expect HairStyleCata.requestsOutsideSlots == 0
SCN
cat > "$dir/load.scn" <<'SCN'
wait 2.8
expect HairStyleCata.CatalogSlots == 2
expect HairStyleCata.HairStyles[1] == 2
expect HairStyle[2].isHairStyleUnlocked == true
expect HairStyle[3].isHairStyleUnlocked == false
expect Tool_Shop[0].Tool_UpgradeLVL_val == 2
expect Tool_Shop[1].Tool_UpgradeLVL_val == 1
expect HairStyleCata.slots[1].poster contains style_02_small
SCN
"$game" --headless --seed 7 --fresh-data --data-dir "$dir" --script "$dir/buy.scn" > "$dir/buy.log" 2>&1 || { cat "$dir/buy.log"; exit 1; }
grep -o '"requestCount":\[[0-9,]*\]' "$dir/buy.log" | tail -1
"$game" --headless --seed 7 --data-dir "$dir" --script "$dir/load.scn" > "$dir/load.log" 2>&1 || { cat "$dir/load.log"; exit 1; }
echo "slots, hairstyle and tool level loaded again"
