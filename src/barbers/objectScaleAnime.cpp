/*
 * Runs one endless scale tween, created at start, and pauses or resumes it as the station's state
 * changes. `held_` remembers the last setting, and update() acts only when held() disagrees with
 * it.
 */
#include "barbers/objectScaleAnime.h"

#include "barbers/Barber.h"
#include "daycycle/GameManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace tw {

void objectScaleAnime::start() {
    GM = GameManager::GET;
    pulse_ = Engine::get().tweens().scale(object(), Large_size, speed).setLoopPingPong().id();
}

bool objectScaleAnime::held() const {
    if (!barber) return false;
    barStoolStates s = barber->BarStoolStates;
    // Without a GameManager this is false, so a free station keeps pulsing.
    bool nobodyWaits = GM && GM->TotalCustomersWaiting == 0;
    return ((nobodyWaits && s == barStoolStates::NextActive) || s == barStoolStates::Busy) &&
           s != barStoolStates::WaitingForBarber;
}

// Only a change of the station's wish touches the tween, so a frame costs one test.
void objectScaleAnime::update() {
    bool h = held();
    if (h == held_) return;
    held_ = h;
    if (h) pauseTween();
    else playTween();
}

void objectScaleAnime::onDisable() {
    pauseTween();
    // The tween is already at rest here, so update() needs to act only if the station now wants
    // the pulse.
    held_ = true;  // the next frame shown decides afresh
}

void objectScaleAnime::playTween() {
    held_ = false;
    auto& tweens = Engine::get().tweens();
    if (tweens.isPaused(pulse_)) tweens.resume(pulse_);
}

void objectScaleAnime::pauseTween() {
    held_ = true;
    auto& tweens = Engine::get().tweens();
    if (tweens.isActive(pulse_) && !tweens.isPaused(pulse_)) tweens.pause(pulse_);
    // Pausing freezes the scale wherever the swing had got to, so it is put back to normal by
    // hand.
    object().transform.localScale = {1, 1, 1};
}

bool objectScaleAnime::pulsing() const {
    auto& tweens = Engine::get().tweens();
    return tweens.isActive(pulse_) && !tweens.isPaused(pulse_);
}

}  // namespace tw
