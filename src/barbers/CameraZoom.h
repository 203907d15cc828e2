#pragma once
// Moves the camera between the menu, upgrade-shop and play views.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class Camera;

struct CameraView {
    Vec3 position;
    float size = 4.5f;
};

class CameraZoom : public Component {
public:
    static CameraZoom* GET;
    CameraView menuView, upgradeView, playView;
    float moveSeconds = 1.0f;

    void MoveCam_toMainMenu() { moveTo(menuView); }
    void MoveCam_toBarberShopUpgrade() { moveTo(upgradeView); }
    void MoveCam_toBarberShopPlay() { moveTo(playView); }
    void snapTo(const CameraView& v);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void moveTo(const CameraView& v);
    int moveTween_ = 0, sizeTween_ = 0;
};

}  // namespace tw
