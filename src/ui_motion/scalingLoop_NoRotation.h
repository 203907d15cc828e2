#pragma once
// The breathing of scalingLoop without the tilt and the fade: the scale alone swells to
// `Large_size` and back, for ever.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class scalingLoop_NoRotation : public Component {
public:
    Vec3 Large_size{1.1f, 1.1f, 1};
    float speed = 0.5f;

protected:
    void start() override;
};

}  // namespace tw
