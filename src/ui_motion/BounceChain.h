#pragma once
// The squash-and-stretch bounce every bouncing piece of the interface shares: four scale
// tweens, one after another, the first and third easing out, the second and fourth easing in,
// with an optional flash of a label while it runs and the label's own colour at the end.
#include <array>

#include "platform/Math.h"

namespace tw {

class SceneObject;
class TextLabel;

class BounceChain {
public:
    enum class Flash { None, Yellow, White };
    using Rows = std::array<Vec3, 4>;

    // Starts the rows on `obj`, each lasting `seconds`. A chain already running on this
    // bounce is stopped where it is and the new one takes over, so the scale never has two
    // owners and always ends on the last row.
    void play(SceneObject& obj, const Rows& rows, float seconds, Flash flash = Flash::None,
              TextLabel* text = nullptr, Color baseColor = Color::white());
    bool running() const;

private:
    void step(int row);

    SceneObject* obj_ = nullptr;
    Rows rows_{};
    float seconds_ = 0;
    Flash flash_ = Flash::None;
    TextLabel* text_ = nullptr;
    Color base_{};
    int tween_ = 0;
};

}  // namespace tw
