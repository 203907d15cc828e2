/*
 * Runs the open or closed announcement as a chain of tweens, each started when the one before
 * completes: grow, turn, shrink. The turn only changes an angle; update reads it on every frame to
 * set the width of the faces and choose which one is drawn.
 */
#include "daycycle/doorSignRotate.h"

#include <cmath>

#include "daycycle/GameManager.h"
#include "frontend/setLanguage.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

void doorSignRotate::awake() {
    GM = object().scene().findObjectOfType<GameManager>(true);
    // Zero width and height keep the sign out of sight until the first announcement.
    object().transform.localScale = {0, 0, 1};
}

void doorSignRotate::callSign() { announce(openPos, 0.5f); }

void doorSignRotate::closeSign() { announce(closePos, 0.0f); }

void doorSignRotate::announce(float toAngle, float turnDelay) {
    auto& tw = Engine::get().tweens();
    tw.cancelAll(object());
    // The turn animates a plain number without naming an object, so it is cancelled by its own id.
    tw.cancel(step_);
    SceneObject& sign = object();
    // Starting from the current angle lets an announcement that interrupts a turn carry on without
    // a jump.
    float from = angle_;
    tw.scale(sign, shownScale, rotationSpeed).setEase(Ease::OutBack).setOnComplete([=, this, &sign] {
        auto& t = Engine::get().tweens();
        step_ = t.value(from, toAngle, rotationSpeed, [this](float a) { angle_ = a; })
                    .setDelay(turnDelay)
                    .setEase(Ease::InOutQuad)
                    .setOnComplete([this, &sign] {
                        Engine::get().tweens().scale(sign, {0, 0, 1}, rotationSpeed).setDelay(1.0f).setEase(Ease::InBack);
                    })
                    .id();
    });
}

void doorSignRotate::update() {
    const Words& w = currentWords();
    if (open_top_TMP) open_top_TMP->text = w.welcome_txt;
    if (open_mid_TMP) open_mid_TMP->text = w.weAre_txt;
    if (open_bot_TMP) open_bot_TMP->text = w.open_txt;
    if (close_top_TMP) close_top_TMP->text = w.sorry_txt;
    if (close_mid_TMP) close_mid_TMP->text = w.weAre_txt;
    if (close_bot_TMP) close_bot_TMP->text = w.closed_txt;
    // A flat sign seen turning: its width follows the cosine of the turn, and the face that
    // points at the player is the one drawn.
    float c = std::cos(angle_ * 3.14159265f / 180.0f);
    // At 60 degrees the width is 0.5; edge-on at 90 it is held at 0.02.
    if (faces) faces->transform.localScale.x = std::max(0.02f, std::abs(c));
    // With faces at 0 and 180 the swap falls at 90 degrees, where the sign is thinnest.
    bool openShown = std::abs(angle_ - openPos) < std::abs(angle_ - closePos);
    if (openFace) openFace->setActive(openShown);
    if (closeFace) closeFace->setActive(!openShown);
}

}  // namespace tw
