#!/usr/bin/env bash
# A settings file in a folder that lost its write permission still holds the player's game:
# it is loaded and played from, a translated notice says that progress is not kept, and
# nothing in the folder is written. Once the folder is writable again the game is as it was.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/prelude.sh"
# The folder is made read-only below; it is made writable again to be removed.
trap 'chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
chmod 755 "$dir"
source "$here/lib/stored_game.sh"
data="$dir/data"

make_stored_game

( cd "$data" && sha256sum * ) > "$dir/before.txt"
chmod -R a-w "$data"
chmod a+rx "$data"

# Loaded, the notice up in the player's language, then a whole day played.
{
  cat <<'SCN'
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
SCN
  cat "$here/lib/automatic_day.scn"
} > "$dir/locked.scn"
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
expect_stored_game_back
echo "read-only store played and left as it was"
