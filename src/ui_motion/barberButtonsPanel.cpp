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
    // Coming back to the barber buttons always closes the cutting menu.
    if (GM) GM->BarberMenu_MoveOut();
    if (!_gameObject_obj) return;
    SceneObject& p = *_gameObject_obj;
    p.setActive(true);
    auto& tw = Engine::get().tweens();
    tw.cancelAll(p);
    tw.moveY(p, shownY, GameManager::SpeedUI).setEase(Ease::OutQuad);
    tw.alpha(p, 1, GameManager::SpeedUI);
}

void barberButtonsPanel::Move_OUT() {
    if (!GM) GM = GameManager::GET;
    if (GM && GM->barState == BarSates::Barbershop_Play) return;
    if (!_gameObject_obj) return;
    SceneObject& p = *_gameObject_obj;
    auto& tw = Engine::get().tweens();
    tw.cancelAll(p);
    tw.moveY(p, hiddenY, GameManager::SpeedUI).setEase(Ease::InQuad);
    tw.alpha(p, 0, GameManager::SpeedUI);
}

}  // namespace tw
