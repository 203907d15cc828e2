/*
 * Slides the button column between shownX and hiddenX while fading it over the same time, each
 * move cancelling the column's tweens first so that opposite moves don't compete.
 */
#include "ui_motion/sideButtonsMove.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "ui_motion/UiSpeed.h"

namespace tw {

void sideButtonsMove::Move_IN() {
    if (!sideButtons_obj) return;
    SceneObject& col = *sideButtons_obj;
    auto& tweens = Engine::get().tweens();
    tweens.cancelAll(col);
    col.setActive(true);
    tweens.moveX(col, shownX, kPanelSeconds).setEase(Ease::OutQuad);
    tweens.alpha(col, 1, kPanelSeconds).setFrom(0.0f);
}

void sideButtonsMove::Move_OUT() {
    if (!sideButtons_obj) return;
    SceneObject& col = *sideButtons_obj;
    auto& tweens = Engine::get().tweens();
    tweens.cancelAll(col);
    tweens.alpha(col, 0, kPanelSeconds).setFrom(1.0f);
    // The column stays active until the slide ends, or it would vanish at once.
    tweens.moveX(col, hiddenX, kPanelSeconds).setEase(Ease::InQuad).setOnComplete([&col] { col.setActive(false); });
}

}  // namespace tw
