/*
 * Fades a panel's canvas group while the panel itself slides or scales over the same
 * kPanelSeconds. Move_IN() cancels earlier tweens, then starts the fade and the motion together.
 * The end of the fade out is what deactivates the panel, so hiding depends on canvasgroupA being
 * set.
 */
#include "ui_motion/GUITween.h"

#include "ui_motion/UiSpeed.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

void GUITween::CanvasIn(bool a) {
    if (!canvasgroupA) return;
    auto& tw = Engine::get().tweens();
    SceneObject& g = canvasgroupA->object();
    if (a) {
        canvasgroupA->alpha = 0;
        tw.alpha(g, 1, kPanelSeconds);
    } else {
        canvasgroupA->alpha = 1;
        tw.alpha(g, 0, kPanelSeconds).setOnComplete([this] { HidePanel(); });
    }
}

void GUITween::Move_IN(bool a) {
    if (!_gameObject) return;
    auto& tw = Engine::get().tweens();
    tw.cancelAll(*_gameObject);
    // The group may sit on another object, whose unfinished fade out would otherwise end later and
    // hide a panel just reopened.
    if (canvasgroupA && &canvasgroupA->object() != _gameObject) tw.cancelAll(canvasgroupA->object());
    CanvasIn(a);
    if (a) _gameObject->setActive(true);
    float T = kPanelSeconds;
    switch (motion) {
        case TweenMotion::LeftRight:
            if (tweenDirection == TweenDirection::X) tw.moveX(*_gameObject, a ? IN : OUT, T);
            else tw.moveY(*_gameObject, a ? IN : OUT, T);
            break;
        case TweenMotion::Scale:
            tw.scale(*_gameObject, a ? Vec3{1, 1, 1} : Vec3{0, 0, 0}, T);
            break;
        case TweenMotion::Fade: break;
    }
}

void GUITween::HidePanel() {
    if (_gameObject) _gameObject->setActive(false);
}

}  // namespace tw
