/*
 * Runs a bounce as a chain: play() stores the settings and starts row 0, and each tween's
 * completion starts the next row until row 3, which has no callback. tween_ follows the row now
 * running, so a restart cancels the right one.
 */
#include "ui_motion/BounceChain.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/TWcolors.h"

namespace tw {

void BounceChain::play(SceneObject& obj, const Rows& rows, float seconds, Flash flash, TextLabel* text,
                       Color baseColor) {
    auto& tweens = Engine::get().tweens();
    if (tween_ && tweens.isActive(tween_)) tweens.cancel(tween_);
    obj_ = &obj;
    rows_ = rows;
    seconds_ = seconds;
    flash_ = flash;
    text_ = text;
    base_ = baseColor;
    step(0);
}

bool BounceChain::running() const {
    return tween_ && Engine::get().tweens().isActive(tween_);
}

void BounceChain::step(int row) {
    if (text_ && flash_ != Flash::None) {
        if (row < 3) {
            // Either of two flash colours, by an even draw, so a run of bounces flickers.
            bool first = Engine::get().random().range(1, 3) == 1;
            if (flash_ == Flash::Yellow) text_->color = first ? TWcolors::Yellow1_color : TWcolors::Yellow2_color;
            else text_->color = first ? TWcolors::white_color : TWcolors::Yellow1_color;
        } else {
            // The base colour returns as the last row starts, not when it ends: with rows of 0.05
            // s the flash covers the first 0.15 s.
            text_->color = base_;
        }
    }
    Ease ease = row % 2 == 0 ? Ease::OutCirc : Ease::InCirc;
    auto t = Engine::get().tweens().scale(*obj_, rows_[static_cast<size_t>(row)], seconds_).setEase(ease);
    // The callback holds this, so the bounce must outlive its running tween.
    if (row < 3) t.setOnComplete([this, row] { step(row + 1); });
    tween_ = t.id();
}

}  // namespace tw
