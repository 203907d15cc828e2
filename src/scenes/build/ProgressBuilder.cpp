// The player's progress (wallet, days, level, game mode) and the save that keeps it.
#include "daycycle/GameDifficulty.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "persistence/SaveGame.h"
#include "persistence/newgame.h"
#include "platform/Scene.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {

// Reads b.gm and b.music as they stand, so it must run after the builders that set them.
void buildProgress(ShopBuild& b) {
    SceneObject& progress = b.scene.createObject("PlayerProgress");
    // These four pointers stay in ShopBuild for later builders to wire to; the SaveGame and
    // newgame components are not kept there.
    b.zar = &progress.addComponent<ZAR>();
    b.days = &progress.addComponent<PlayerDays>();
    b.level = &progress.addComponent<playerLVL>();
    b.mode = &progress.addComponent<GameDifficulty>();
    SceneObject& saveObj = b.scene.createObject("SaveGame");
    auto& save = saveObj.addComponent<SaveGame>();
    save.GM = b.gm;
    saveObj.addComponent<newgame>().bgMusic = b.music;
}

}  // namespace tw
