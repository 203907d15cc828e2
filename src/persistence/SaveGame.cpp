#include "persistence/SaveGame.h"

#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "daycycle/Grade.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "frontend/MainMenu.h"
#include "persistence/Saves.h"
#include "persistence/newgame.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "shop/BarberChairManager.h"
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
    if (GameDifficulty::GET) GameDifficulty::GET->ResetGameDifficulty();
    if (WaitChairManager::GET) WaitChairManager::GET->ResetChairs();
    if (BarberChairManager::GET) BarberChairManager::GET->ResetChairs();
    ResetHairStyles();
    ResetTools();
    ResetShopItems();
    if (Grade::GET) Grade::GET->ResetGrade();
    if (MainMenu::GET) MainMenu::GET->BTN_ToMainMenu();
    if (newgame::GET) newgame::GET->LoadGame();
    setShopCustomization();
    if (Saves::sv) Saves::sv->SavePlayerData();
}

Routine SaveGame::deleteGame() {
    co_await WaitSeconds{2};
    SaveEventScope save(Engine::get().settings());
    resetGameData();
    SaveNewGame();
}

void SaveGame::SaveDayGrade() {
    if (GM) Engine::get().settings().setFloat(SaveDaysGrade, GM->storeGrade_val);
}

}  // namespace tw
