#include "daycycle/GameDifficulty.h"

#include <algorithm>

#include "audio/SoundEffectsManager.h"
#include "daycycle/GameManager.h"
#include "frontend/setLanguage.h"
#include "persistence/Saves.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/StrechTextOBJ.h"

namespace tw {


void GameDifficulty::awake() {
    claimSlot();
    if (auto* s = Saves::sv) {
        s->onLoadPlayerData.subscribe(this, &GameDifficulty::LoadData);
        // Saved with the player's other data too: a hand-edited mode out of range, played as
        // the nearer one, is stored as that one at the next save instead of staying as it was.
        s->onSavePlayerData.subscribe(this, &GameDifficulty::SaveGameDifficulty);
    }
}

void GameDifficulty::LoadData() {
    // Only two modes exist: a stored value out of range is brought back to the nearer one.
    gameMode = std::clamp(Engine::get().settings().getInt(SaveGameMode), 0, 1);
    UpdateUI();
}

void GameDifficulty::update() {
    // The mode's name follows the language as soon as it changes.
    UpdateUI();
}

void GameDifficulty::UpdateUI() {
    auto* gm = GameManager::GET;
    if (gameMode == 1) {
        if (GameMode_txt_TMP) GameMode_txt_TMP->text = currentWords().automatic;
        if (gm && gm->gameMode_RightBTN_obj) gm->gameMode_RightBTN_obj->setActive(false);
        if (gm && gm->gameMode_LeftBTN_obj) gm->gameMode_LeftBTN_obj->setActive(true);
    } else if (gameMode == 0) {
        if (GameMode_txt_TMP) GameMode_txt_TMP->text = currentWords().manual;
        if (gm && gm->gameMode_RightBTN_obj) gm->gameMode_RightBTN_obj->setActive(true);
        if (gm && gm->gameMode_LeftBTN_obj) gm->gameMode_LeftBTN_obj->setActive(false);
    }
    if (labelRect) labelRect->setAnchoredPosition({gameMode == 1 ? labelShift : -labelShift, 0});
    // The name reads beside its arrow, whichever side that is.
    if (GameMode_txt_TMP && labelRect) GameMode_txt_TMP->hAlign = gameMode == 1 ? HAlign::Left : HAlign::Right;
}

void GameDifficulty::refuse() {
    if (stretchObject) stretchObject->startRoutine(stretchObject->flashRed());
    playSfx("error_sfx");
}

void GameDifficulty::BTN_Left_GM() {
    if (gameMode == 0) {
        refuse();
        return;
    }
    playSfx("click_sfx");
    gameMode -= 1;
    if (stretchObject) stretchObject->FirstBouc();
    SaveGameDifficulty();
    UpdateUI();
}

void GameDifficulty::BTN_Right_GM() {
    if (gameMode == 1) {
        refuse();
        return;
    }
    playSfx("click_sfx");
    gameMode += 1;
    if (stretchObject) stretchObject->FirstBouc();
    SaveGameDifficulty();
    UpdateUI();
}

void GameDifficulty::SaveGameDifficulty() { Engine::get().settings().setInt(SaveGameMode, gameMode); }

void GameDifficulty::ResetGameDifficulty() {
    gameMode = 0;
    SaveGameDifficulty();
}

}  // namespace tw
