#include "ui_motion/ojectBounce.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace tw {

void ojectBounce::awake() { rest_ = object().transform.localScale; }

void ojectBounce::BounceObject() {
    auto& tw = Engine::get().tweens();
    tw.cancel(tween_);
    object().transform.localScale = rest_;
    tween_ = tw.scale(object(), rest_ * bounceScale, bounceTime)
                 .setEase(Ease::OutQuad)
                 .setLoopPingPong(1)
                 .id();
}

}  // namespace tw
