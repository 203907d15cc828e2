#include "frontend/resetGamePanel.h"

#include "audio/SoundEffectsManager.h"
#include "barbers/BarberEvents.h"
#include "daycycle/GameEvents.h"
#include "frontend/LoadingScreen.h"
#include "frontend/MainMenu.h"
#include "frontend/setLanguage.h"
#include "persistence/SaveGame.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/PanelPop.h"

namespace tw {

void resetGamePanel::start() {
    claimSlot();
    if (_gameObject) _gameObject->setActive(false);
    if (dim_obj) dim_obj->setActive(false);
}

void resetGamePanel::showBusy(bool busy) {
    if (resetAnimePanel_obj) resetAnimePanel_obj->setActive(busy);
    if (resetBTNPanel_obj) resetBTNPanel_obj->setActive(!busy);
}

void resetGamePanel::BTN_Reset() {
    playSfx("click_sfx");
    ResetPanel_moveIn();
    if (MainMenu::GET) MainMenu::GET->SettingsTab_MoveOut();
}

void resetGamePanel::ResetPanel_moveIn() {
    const Words& w = currentWords();
    if (resetHeader_TMP) resetHeader_TMP->text = w.reset;
    if (resetSubHeader_TMP) resetSubHeader_TMP->text = w.resetText;
    if (resetContinueBTN_TMP) resetContinueBTN_TMP->text = w.yes_txt;
    if (resetCancelBTN_TMP) resetCancelBTN_TMP->text = w.no_txt;
    if (resetAnime_TMP) resetAnime_TMP->text = w.busy;
    if (!_gameObject) return;
    popPanelIn(*_gameObject, dim_obj);
    showBusy(false);
}

void resetGamePanel::BTN_BackReset() {
    playSfx("back_sfx");
    ResetPanel_moveOut();
    if (MainMenu::GET) MainMenu::GET->SettingsTab_MoveIn();
    showBusy(false);
}

bool resetGamePanel::isAsking() const {
    return _gameObject && _gameObject->activeSelf() && resetBTNPanel_obj && resetBTNPanel_obj->activeSelf() &&
           !(SaveGame::GET && SaveGame::GET->resetPending());
}

void resetGamePanel::ResetPanel_moveOut() {
    // Also called by every reset, the one a new install makes at its first start among them.
    if (!_gameObject || !_gameObject->activeSelf()) return;
    popPanelOut(*_gameObject, dim_obj, {0, 0, 1});
}

void resetGamePanel::ResetPanel_moveToReset() {
    if (_gameObject) squashPanel(*_gameObject);
}

void resetGamePanel::BTN_ResetGame() {
    SaveGame* save = SaveGame::GET;
    // Pressed again while the reset runs (the buttons are gone, but a queued tap may land).
    if (save && save->resetPending()) return;
    ResetPanel_moveToReset();
    showBusy(true);
    if (LoadingScreen::ls) LoadingScreen::ls->Move(true);
    // Started first: its save event takes in everything the reset writes from here on.
    if (save) save->startRoutine(save->deleteGame());
    if (GameEvents::current) GameEvents::current->ResetGame();
    if (BarberEvents::be) BarberEvents::be->RemoveBarbers();
    if (MainMenu::GET) MainMenu::GET->startRoutine(MainMenu::GET->LoadData());
}

}  // namespace tw
