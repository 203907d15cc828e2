#pragma once
// A configurable bounce of an object's scale with a white flash of its text; the clock
// bounces on the full hours. The E key bounces it too, starting from `fristBounce`.
#include "platform/Component.h"
#include "platform/Math.h"
#include "ui_motion/BounceChain.h"
#include "ui_motion/TWcolors.h"

namespace tw {

class TextLabel;
class UIImage;

class ojectBounce : public Component {
public:
    UIImage* Button_img = nullptr;  // found on the same object
    float speed = 0.08f;
    Vec3 fristBounce{1.25f, 0.8f, 1};
    Vec3 secondBounce{1.2f, 1.2f, 1};
    Vec3 thridBounce{0.92f, 0.92f, 1};
    Color BaseColor = TWcolors::Teal_color;  // the text's own colour, back after a flash
    TextLabel* Text = nullptr;

    // Plays the bounce once, flashing the text white.
    void FirstBouc();

protected:
    void start() override;
    void update() override;

private:
    void bounce(Vec3 first);
    BounceChain bounce_;
};

}  // namespace tw
