#include "frontend/MainMenuLogoMove.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"

namespace tw {

void MainMenuLogoMove::awake() { restX_ = object().transform.localPosition.x; }

void MainMenuLogoMove::onEnable() {
    auto& tw = Engine::get().tweens();
    tw.cancel(tween_);
    // Each showing starts from the resting place, so the sway never creeps sideways.
    object().transform.localPosition.x = restX_;
    tween_ = tw.moveX(object(), swayX, seconds).setEase(Ease::InOutSine).setLoopPingPong().id();
}

void MainMenuLogoMove::onDisable() { Engine::get().tweens().cancel(tween_); }

}  // namespace tw
