#pragma once
// A button's configurable bounce, played when it is pressed (and by the E key, starting from
// `fristBounce`): out to `secondBounce`, in to `thridBounce`, out there again, in to `lastBounce`.
#include "platform/Component.h"
#include "platform/Math.h"
#include "ui_motion/BounceChain.h"

namespace tw {

class UIImage;

class buttonBounce : public Component {
public:
    UIImage* Button_img = nullptr;  // found on the same object
    float speed = 0.06f;
    Vec3 fristBounce{1.2f, 0.85f, 1};
    Vec3 secondBounce{1.12f, 0.9f, 1};
    Vec3 thridBounce{0.94f, 1.06f, 1};
    Vec3 lastBounce{1, 1, 1};

    // Plays the button's bounce once.
    void FirstBouc();

protected:
    void start() override;
    void update() override;

private:
    void bounce(Vec3 first);
    BounceChain bounce_;
};

}  // namespace tw
