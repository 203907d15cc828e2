#pragma once
// Moves and zooms the camera between the views: main menu, upgrade shop, the playing shop,
// and a close-up of each barber chair. The zoom rides on the z of a carrier object.
#include <array>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "platform/Math.h"
#include "platform/Tween.h"

namespace tw {

class Camera;
class GameManager;
class SceneObject;

class CameraZoom : public Component, public InstanceSlot<CameraZoom> {
public:
    using InstanceSlot<CameraZoom>::GET;
    std::array<Vec3, 9> Target{};
    Camera* cam = nullptr;
    float speed = 0.9f;
    Ease easeIN = Ease::InOutCirc;
    Ease easeOut = Ease::InOutQuad;
    GameManager* GM = nullptr;
    // Half the height of the playing shop's view, before `sizeScale`; the barber buttons are
    // placed under the barbers as this view shows them.
    static constexpr float kPlayViewSize = 10.5f;
    float CamZ = kPlayViewSize;
    SceneObject* newcam = nullptr;  // its z is the orthographic size
    SceneObject* oldcam = nullptr;  // the rig that moves to a view's position

    void MoveCam_toMainMenu() { move(6, Target[0], easeOut); }
    void MoveCam_toBarberShopUpgrade() { move(10, Target[1], easeOut); }
    void MoveCam_toBarberShopPlay() { move(kPlayViewSize, Target[2], easeOut); }
    void MoveCam_toBS1() { moveToChair(1); }
    void MoveCam_toBS2() { moveToChair(2); }
    void MoveCam_toBS3() { moveToChair(3); }
    // Puts the camera on a view at once (the scene's first frame).
    void snapToMainMenu();

    // A world scale multiplies the sizes of the views, so they keep their framing.
    float sizeScale = 1;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void move(float size, Vec3 position, Ease ease);
    void moveToChair(int n);
    int zoomTween_ = 0, moveTween_ = 0;
};

}  // namespace tw
