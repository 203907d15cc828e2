#pragma once
// A configurable bounce of an object's scale with a white flash of its text; the clock
// bounces on every full hour.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class TextLabel;

class ojectBounce : public Component {
public:
    float speed = 0.08f;
    Vec3 fristBounce{1.25f, 0.8f, 1};
    Vec3 secondBounce{1.2f, 1.2f, 1};
    Vec3 thridBounce{0.92f, 0.92f, 1};
    Color BaseColor = Color::hex(0x1f4e4f);
    TextLabel* Text = nullptr;

    void FirstBouc();

private:
    void step(int n);
};

}  // namespace tw
