/*
 * Opens, closes and squashes dialog panels with tweens of kPanelSeconds. Opening and closing both
 * cancel the panel's earlier tweens first, so that a close still running does not later hide a
 * panel that has been reopened.
 */
#include "ui_motion/PanelPop.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "ui_motion/UiSpeed.h"

namespace tw {

void popPanelIn(SceneObject& panel, SceneObject* dim) {
    auto& tw = Engine::get().tweens();
    panel.setActive(true);
    tw.cancelAll(panel);
    tw.alpha(panel, 1, kPanelSeconds).setFrom(0.0f);
    // Unlike the fade, the scale sets no start value: it grows from wherever the panel was left,
    // for example a height of 0.3 after squashPanel().
    tw.scale(panel, {1, 1, 1}, kPanelSeconds).setEase(Ease::OutBack);
    if (dim) {
        dim->setActive(true);
        tw.cancelAll(*dim);
        tw.alpha(*dim, 1, kPanelSeconds).setFrom(0.0f);
    }
}

void popPanelOut(SceneObject& panel, SceneObject* dim, Vec3 closedScale) {
    auto& tw = Engine::get().tweens();
    tw.cancelAll(panel);
    tw.scale(panel, closedScale, kPanelSeconds).setEase(Ease::InBack).setOnComplete([&panel] {
        panel.setActive(false);
    });
    tw.alpha(panel, 0, kPanelSeconds).setFrom(1.0f);
    if (dim && dim->activeSelf()) {
        SceneObject& d = *dim;
        tw.cancelAll(d);
        tw.alpha(d, 0, kPanelSeconds).setOnComplete([&d] { d.setActive(false); });
    }
}

void squashPanel(SceneObject& panel) { Engine::get().tweens().scale(panel, {1, 0.3f, 1}, kPanelSeconds); }

}  // namespace tw
