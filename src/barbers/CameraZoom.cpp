/*
 * Drives the orthographic camera with two separate tweens: one slides the rig, the other changes
 * the z of a carrier object, which update copies into the camera's size each frame. Without the
 * carrier, update leaves the size alone.
 */
#include "barbers/CameraZoom.h"

#include "audio/SoundEffectsManager.h"
#include "barbers/Barber.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "shop/BarberChairManager.h"
#include "ui_motion/barberButtonsPanel.h"

namespace tw {


void CameraZoom::awake() { claimSlot(); }

void CameraZoom::onDestroy() {
    releaseSlot();
}

void CameraZoom::start() {
    if (!cam) cam = Camera::main;
    GM = GameManager::GET;
}

void CameraZoom::update() {
    if (!newcam) return;
    CamZ = newcam->transform.localPosition.z;
    if (!cam) cam = Camera::main;
    if (cam) cam->orthographicSize = CamZ * sizeScale;
}

void CameraZoom::snapToMainMenu() {
    if (newcam) newcam->transform.localPosition.z = 6;
    if (oldcam) oldcam->transform.localPosition = Target[0];
    // Copies the new z into the camera at once instead of at the next update.
    update();
}

void CameraZoom::move(float size, Vec3 position, Ease ease) {
    auto& tw = Engine::get().tweens();
    // A new move takes over from a running one, starting where the camera is.
    tw.cancel(zoomTween_);
    tw.cancel(moveTween_);
    if (newcam) zoomTween_ = tw.moveZ(*newcam, size, speed).setEase(ease).id();
    if (oldcam) moveTween_ = tw.move(*oldcam, position, speed).setEase(ease).id();
}

void CameraZoom::moveToChair(int n) {
    int mode = GameDifficulty::GET ? GameDifficulty::GET->gameMode : 0;
    auto& tw = Engine::get().tweens();
    // In other modes only the size changes; a slide of the rig that is under way runs on.
    if (mode != 0 && mode != 1) {
        tw.cancel(zoomTween_);
        if (newcam) zoomTween_ = tw.moveZ(*newcam, 3, speed).setEase(easeIN).id();
        return;
    }
    // Mode 0 takes even entries and mode 1 odd ones: chair 1 gives 4 or 3, chair 3 gives 8 or 7,
    // within the nine targets.
    size_t index = static_cast<size_t>(mode == 0 ? 2 + 2 * n : 1 + 2 * n);
    move(3, Target[index], easeIN);
}


}  // namespace tw
