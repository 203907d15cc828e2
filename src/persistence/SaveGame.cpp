#include "persistence/SaveGame.h"

#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "daycycle/Grade.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "frontend/MainMenu.h"
#include "frontend/resetGamePanel.h"
#include "persistence/Saves.h"
#include "persistence/newgame.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "shop/BarberChairManager.h"
#include "shop/UpgradeShop.h"
#include "shop/WaitChair.h"

namespace tw {

void SaveGame::LoadGame() {
    // The shop grade's sums over all days: left unloaded, the grade would read as a new game's
    // (and a new game's spawn interval), and the next report would write that over them.
    if (Grade::GET) Grade::GET->StartUP();
}

void SaveGame::SaveNewGame() {
    NewGame = 1;
    Engine::get().settings().setInt(isNewGame, 1);
}

void SaveGame::resetGameData(bool wipeStore) {
    auto& store = Engine::get().settings();
    // The wipe and every fresh value are one save: a crash inside leaves the old game whole.
    SaveEventScope save(store);
    if (wipeStore) store.deleteAll();
    if (PlayerDays::d) PlayerDays::d->ResetData();
    if (playerLVL::GET) playerLVL::GET->ResetData();
    if (ZAR::z) ZAR::z->ResetData();
    store.setFloat(SaveDaysGrade, 60);
    if (UpgradeShop::GET) {
        UpgradeShop::GET->HairStyleCollection_val = 2;
        UpgradeShop::GET->ShopCollection_val = 0;
    }
    if (GameDifficulty::GET) GameDifficulty::GET->ResetGameDifficulty();
    ResetWaitChairs();
    ResetBarberChairs();
    ResetHairStyles();
    ResetTools();
    ResetShopItems();
    if (Grade::GET) Grade::GET->ResetGrade();
    if (MainMenu::GET) MainMenu::GET->BTN_ToMainMenu();
    if (resetGamePanel::GET) resetGamePanel::GET->ResetPanel_moveOut();
    if (newgame::GET) newgame::GET->LoadGame();
    setShopCustomization();
    if (Saves::sv) Saves::sv->SavePlayerData();
}

Routine SaveGame::deleteGame() {
    // A second confirmation while one reset waits would make two.
    if (pendingSave_) co_return;
    pendingSave_ = std::make_unique<SaveEventScope>(Engine::get().settings());
    co_await WaitSeconds{2};
    resetGameData();
    SaveNewGame();
    pendingSave_.reset();
}

void SaveGame::onDestroy() {
    // The game closes while a confirmed reset waits. What the reset and the closing wrote so far
    // would be half of either game; an empty store is the new game the player asked for (the next
    // start finds no game and makes it), and it reaches the disk as one event with the rest.
    if (pendingSave_) {
        Engine::get().settings().deleteAll();
        pendingSave_.reset();
    }
    releaseSlot();
}

void SaveGame::SaveDayGrade() {
    if (GM) Engine::get().settings().setFloat(SaveDaysGrade, GM->storeGrade_val);
}

void SaveGame::ResetWaitChairs() {
    if (WaitChairManager::GET) WaitChairManager::GET->ResetChairs();
}

void SaveGame::ResetBarberChairs() {
    if (BarberChairManager::GET) BarberChairManager::GET->ResetChairs();
}

}  // namespace tw
