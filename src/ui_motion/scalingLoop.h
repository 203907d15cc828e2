#pragma once
// An endless breathing of an object that asks to be tapped: its scale swells to `Large_size`
// while it tilts by -5 degrees and fades a little, and back, for ever.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class scalingLoop : public Component {
public:
    Vec3 Large_size{1.1f, 1.1f, 1};
    float speed = 0.5f;

protected:
    void start() override;
};

}  // namespace tw
