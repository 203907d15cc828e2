#pragma once
// The pop-up sign that announces the shop open or closed: it grows, turns to the face that
// is announced, waits, and shrinks away again.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class TextLabel;
class GameManager;

class doorSignRotate : public Component {
public:
    float openPos = 0;      // turn angle (degrees about the sign's upright axis) of the open face
    float closePos = 180;   // and of the closed face
    float rotationSpeed = 0.35f;
    Vec3 shownScale{2.9f, 3.9f, 1};
    GameManager* GM = nullptr;
    TextLabel *open_top_TMP = nullptr, *open_mid_TMP = nullptr, *open_bot_TMP = nullptr;
    TextLabel *close_top_TMP = nullptr, *close_mid_TMP = nullptr, *close_bot_TMP = nullptr;
    SceneObject* openFace = nullptr;
    SceneObject* closeFace = nullptr;
    SceneObject* faces = nullptr;  // squeezed sideways to show the turn

    // Turns the door sign to its open face.
    void callSign();
    // Turns the door sign to its closed face.
    void closeSign();
    float turnAngle() const { return angle_; }

protected:
    void awake() override;
    void update() override;

private:
    void announce(float toAngle, float turnDelay);
    float angle_ = 0;
    int step_ = 0;
};

}  // namespace tw
