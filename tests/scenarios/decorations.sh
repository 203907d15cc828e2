#!/usr/bin/env bash
# Buying and equipping a floor and a wall covering changes the shop's look at once, and the
# exit panel keeps it for the next start. Pass a folder as the second argument to keep the
# screenshots.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/prelude.sh"
shots="${2:-$dir}"
cat > "$dir/buy.scn" <<SCN
wait 2.8
set ZAR.Zar 3000
tap MainMenu.BTN_StartGame
wait 1
screenshot $shots/decor_before.png
expect ItemManager.Floors.sprite == sprites/shop/floor.svg
tap ShopPanel.BTN_CallShop
wait 0.5
expect shopItem[0].itemState == Equip
expect shopItem[1].itemState == Purchase
tap shopItem[Oak Boards].BTN_Pressed
expect ZAR.Zar == 2700
expect UpgradeShop.ShopCollection_val == 3
wait 0.1
tap shopItem[Oak Boards].BTN_Pressed
expect ItemManager.Floors.currentItem == Oak Boards
expect ItemManager.Floors.sprite == sprites/shop/floors/floor_oak.svg
expect Audio.played contains EquipItem_sfx
tap CardPager[Decorations].BTN_Next
tap CardPager[Decorations].BTN_Next
wait 0.1
tap shopItem[Red Brick].BTN_Pressed
wait 0.1
tap shopItem[Red Brick].BTN_Pressed
expect ItemManager.Walls.currentItem == Red Brick
tap ShopPanel.BTN_CloseShop
wait 0.5
screenshot $shots/decor_after.png
tap ExistGame.Exit
wait 3
SCN
cat > "$dir/load.scn" <<SCN
wait 2.8
expect ItemManager.Floors.currentItem == Oak Boards
expect ItemManager.Floors.sprite == sprites/shop/floors/floor_oak.svg
expect ItemManager.Walls.sprite == sprites/shop/walls/wall_brick.svg
expect UpgradeShop.ShopCollection_val == 4
tap MainMenu.BTN_StartGame
wait 1
screenshot $shots/decor_loaded.png
SCN
"$game" --headless --seed 7 --fresh-data --data-dir "$dir" --script "$dir/buy.scn" > "$dir/buy.log" 2>&1 || { cat "$dir/buy.log"; exit 1; }
"$game" --headless --seed 7 --data-dir "$dir" --script "$dir/load.scn" > "$dir/load.log" 2>&1 || { cat "$dir/load.log"; exit 1; }
echo "floor and walls kept through the exit panel"
