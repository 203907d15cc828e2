#include "barbers/CameraZoom.h"

#include "platform/Engine.h"
#include "platform/Sprite.h"

namespace tw {

CameraZoom* CameraZoom::GET = nullptr;

void CameraZoom::awake() { GET = this; }

void CameraZoom::onDestroy() {
    if (GET == this) GET = nullptr;
}

void CameraZoom::snapTo(const CameraView& v) {
    object().transform.localPosition = v.position;
    if (auto* cam = object().getComponent<Camera>()) cam->orthographicSize = v.size;
}

void CameraZoom::moveTo(const CameraView& v) {
    auto& tw = Engine::get().tweens();
    tw.cancel(moveTween_);
    tw.cancel(sizeTween_);
    moveTween_ = tw.move(object(), v.position, moveSeconds).setEase(Ease::InOutCirc).id();
    auto* cam = object().getComponent<Camera>();
    if (!cam) return;
    sizeTween_ = tw.value(cam->orthographicSize, v.size, moveSeconds,
                          [cam](float s) { cam->orthographicSize = s; })
                     .setEase(Ease::InOutCirc)
                     .id();
}

}  // namespace tw
