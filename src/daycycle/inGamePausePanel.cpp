/*
 * Opens and closes the pause panel with a fade and controls the game's time scale. BTN_Pause fades
 * the panel in and then stops time; BTN_UnPause and closeAtOnce restart time before they touch the
 * panel, so it runs again even when there is no panel object.
 */
#include "daycycle/inGamePausePanel.h"

#include "audio/SoundEffectsManager.h"
#include "daycycle/GameManager.h"
#include "frontend/setLanguage.h"
#include "frontend/warningMessage.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {


void inGamePausePanel::BTN_Pause() {
    auto* gm = GameManager::GET;
    // No pause outside an open day, nor over the abandon warning: paused there, accepting it
    // left the upgrade shop frozen under the pause panel.
    bool warningOpen = warningMessage::GET && warningMessage::GET->isShown();
    if (!gm || gm->barState != BarSates::StartDay || warningOpen) {
        playSfx("error_sfx");
        return;
    }
    // Hidden only while a station is zoomed in; BTN_UnPause shows it again under the same
    // condition.
    if (gm->anyStationZoomedIn() && gm->BarberSetUP_OBJ) gm->BarberSetUP_OBJ->setActive(false);
    if (!_gameObject) return;
    _gameObject->setActive(true);
    auto& tw = Engine::get().tweens();
    // A fade-out still running would otherwise switch the reopened panel off when it completes.
    tw.cancelAll(*_gameObject);
    Tweens::writeAlpha(*_gameObject, 0);
    if (closeBtnText_TMP) closeBtnText_TMP->text = currentWords().returnToShop_txt;
    if (continueBtnText_TMP) continueBtnText_TMP->text = currentWords().continue_txt;
    tw.alpha(*_gameObject, 1, GameManager::SpeedUI).setOnComplete([] {
        Engine::get().time().timeScale = 0;
    });
}

void inGamePausePanel::BTN_UnPause() {
    Engine::get().time().timeScale = 1;
    playSfx("click_sfx");
    auto* gm = GameManager::GET;
    if (gm && gm->anyStationZoomedIn() && gm->BarberSetUP_OBJ) gm->BarberSetUP_OBJ->setActive(true);
    if (!_gameObject) return;
    SceneObject& panel = *_gameObject;
    auto& tw = Engine::get().tweens();
    // Dropping an unfinished fade-in keeps its completion from stopping time again after the game
    // has resumed.
    tw.cancelAll(panel);
    tw.alpha(panel, 0, GameManager::SpeedUI).setFrom(1.0f).setOnComplete([&panel] { panel.setActive(false); });
}

// Unlike BTN_UnPause, this plays no click, skips the fade and leaves BarberSetUP_OBJ as it is.
void inGamePausePanel::closeAtOnce() {
    Engine::get().time().timeScale = 1;
    if (!_gameObject) return;
    Engine::get().tweens().cancelAll(*_gameObject);
    _gameObject->setActive(false);
}

}  // namespace tw
