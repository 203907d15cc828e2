#include "frontend/warningMessage.h"

#include "ui_motion/UiSpeed.h"
#include "frontend/setLanguage.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {


void warningMessage::Move_IN() {
    if (!_gameObject_obj) return;
    SceneObject& panel = *_gameObject_obj;
    auto& tw = Engine::get().tweens();
    panel.setActive(true);
    shown_ = true;
    tw.cancelAll(panel);
    tw.alpha(panel, 1, kPanelSeconds).setFrom(0.0f);
    tw.scale(panel, {1, 1, 1}, kPanelSeconds).setEase(Ease::OutBack);
    if (dim_obj) {
        dim_obj->setActive(true);
        tw.cancelAll(*dim_obj);
        tw.alpha(*dim_obj, 1, kPanelSeconds).setFrom(0.0f);
    }
    if (headerText_TMP) headerText_TMP->text = currentWords().warning_txt;
    if (bodyText_TMP) bodyText_TMP->text = currentWords().warningBox_txt;
}

void warningMessage::Move_OUT() {
    if (!_gameObject_obj) return;
    SceneObject& panel = *_gameObject_obj;
    shown_ = false;
    auto& tw = Engine::get().tweens();
    tw.cancelAll(panel);
    tw.scale(panel, {0, 0, 0}, kPanelSeconds).setEase(Ease::InBack).setOnComplete([&panel] {
        panel.setActive(false);
    });
    tw.alpha(panel, 0, kPanelSeconds).setFrom(1.0f);
    if (dim_obj && dim_obj->activeSelf()) {
        SceneObject& dim = *dim_obj;
        tw.cancelAll(dim);
        tw.alpha(dim, 0, kPanelSeconds).setOnComplete([&dim] { dim.setActive(false); });
    }
}

void warningMessage::ResetPanel_moveToReset() {
    if (_gameObject_obj)
        Engine::get().tweens().scale(*_gameObject_obj, {1, 0.3f, 1}, kPanelSeconds);
}

}  // namespace tw
