/*
 * Slides and fades the barber buttons with paired tweens on _gameObject_obj. Each move cancels the
 * object's tweens before it adds its own, so opposite moves don't pull against each other. Without
 * that object, Move_IN() still closes the cutting menu.
 */
#include "ui_motion/barberButtonsPanel.h"

#include "daycycle/GameManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace tw {


void barberButtonsPanel::awake() {
    claimSlot();
    GM = GameManager::GET;
}

void barberButtonsPanel::Move_IN() {
    if (!GM) GM = GameManager::GET;
    if (_gameObject_obj) {
        SceneObject& p = *_gameObject_obj;
        auto& tw = Engine::get().tweens();
        tw.cancelAll(p);
        p.setActive(true);
        tw.moveY(p, shownY, GameManager::SpeedUI).setEase(Ease::OutQuad);
        tw.alpha(p, 1, GameManager::SpeedUI).setFrom(0.0f);
    }
    // The barber buttons and the cutting menu never show together.
    if (GM) GM->BarberMenu_MoveOut();
}

void barberButtonsPanel::Move_OUT() {
    if (!GM) GM = GameManager::GET;
    // During play the buttons stay, so a request to leave is dropped.
    if (GM && GM->barState == BarSates::Barbershop_Play) return;
    if (!_gameObject_obj) return;
    SceneObject& p = *_gameObject_obj;
    auto& tw = Engine::get().tweens();
    tw.cancelAll(p);
    // Deactivated only once the slide ends, or the panel would vanish before it moved.
    tw.moveY(p, hiddenY, GameManager::SpeedUI).setEase(Ease::InQuad).setOnComplete([&p] { p.setActive(false); });
    tw.alpha(p, 0, GameManager::SpeedUI).setFrom(1.0f);
}

}  // namespace tw
