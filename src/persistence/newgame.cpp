#include "persistence/newgame.h"

#include "audio/BgMusicManager.h"
#include "daycycle/GameManager.h"
#include "frontend/MainMenu.h"
#include "persistence/SaveGame.h"
#include "persistence/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "shop/HairStyleCata.h"

namespace tw {

void newgame::awake() {
    claimSlot();
    saveGame = object().getComponent<SaveGame>();
    if (!saveGame) return;
    auto& store = Engine::get().settings();
    saveGame->NewGame = store.getInt(saveGame->isNewGame);
    if (saveGame->NewGame != 0) return;
    // No game yet: whatever the store holds is left over, except the agreement the intro took
    // moments ago on a brand-new install and the advertising treatment it gave; wiping those
    // would ask the age again at the next start.
    SaveEventScope save(store);
    const bool agreed = store.hasKey(keys::AgreementCheck);
    const std::string agreement = store.getString(keys::AgreementCheck);
    const bool childKnown = store.hasKey(keys::ChildDirected);
    const int child = store.getInt(keys::ChildDirected);
    store.deleteAll();
    if (agreed) store.setString(keys::AgreementCheck, agreement);
    if (childKnown) store.setInt(keys::ChildDirected, child);
}

void newgame::start() { startRoutine(StartTheGame()); }

Routine newgame::StartTheGame() {
    co_await WaitSeconds{1};
    if (saveGame && saveGame->NewGame != 0) {
        LoadGame();
    } else if (saveGame) {
        SaveEventScope save(Engine::get().settings());
        // The store was emptied when this scene's objects were made; wiping it again now would
        // take what this run has written since (each barber's keys and its first-use marker),
        // and the next start would take the barbers for new ones.
        saveGame->resetGameData(false);
        saveGame->SaveNewGame();
    }
    if (bgMusic) {
        bgMusic->LoadBGManager();
        bgMusic->Play("GameTheme");
    }
}

void newgame::LoadGame() {
    if (GameManager::GET) GameManager::GET->LoadGameManager();
    if (MainMenu::GET) MainMenu::GET->LoadMainMenu();
    if (saveGame) saveGame->LoadGame();
    if (HairStyleCata::GET) HairStyleCata::GET->StartUP();
}

}  // namespace tw
