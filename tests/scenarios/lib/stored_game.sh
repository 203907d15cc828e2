# For the scenarios that store a game, play on a store that cannot take more, and check that the
# stored game comes back. Sourced after prelude.sh; the game's data folder is `data`.

# A game of its own in "$data": Afrikaans and automatic mode, both written at once.
make_stored_game() {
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
}

# The next start finds the game make_stored_game stored, still on its first day, and no notice
# comes.
expect_stored_game_back() {
  cat > "$dir/again.scn" <<'SCN'
wait 2.8
expect SaveNotice.visible == false
expect setLanguage.language_val == 1
expect GameDifficulty.gameMode == 1
expect PlayerDays.CurrentDay_val == 1
SCN
  "$game" --headless --seed 1 --data-dir "$data" --script "$dir/again.scn" > "$dir/again.log" 2>&1 ||
    { echo "the stored game did not come back"; cat "$dir/again.log"; exit 1; }
}
