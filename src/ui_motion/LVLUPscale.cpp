/*
 * Chains two scale tweens through the first one's completion, which holds the object by reference,
 * so the object must outlive the first half second.
 */
#include "ui_motion/LVLUPscale.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

void LVLUPscale::startAnime() {
    rectTransform = object().getComponent<RectTransform>();
    SceneObject& o = object();
    auto& tweens = Engine::get().tweens();
    tweens.scale(o, {0.95f, 0.95f, 1}, 0.5f).setOnComplete([&o] {
        Engine::get().tweens().scale(o, {1, 1, 1}, 0.5f);
    });
}

}  // namespace tw
