#pragma once
// A short bounce of an object's scale, used to draw the eye to a label that changed.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class ojectBounce : public Component {
public:
    float bounceScale = 1.25f;
    float bounceTime = 0.18f;
    void BounceObject();

protected:
    void awake() override;

private:
    Vec3 rest_{1, 1, 1};
    int tween_ = 0;
};

}  // namespace tw
