#pragma once
// A button's squash-and-stretch bounce, the label bounce without its colours; the E key plays
// it too.
#include "platform/Component.h"
#include "ui_motion/BounceChain.h"

namespace tw {

class UIImage;

class RotateBTN : public Component {
public:
    UIImage* Button_img = nullptr;  // found on the same object
    float speed = 0.05f;

    // Plays the squash-and-stretch bounce once.
    void FirstBouc();

protected:
    void start() override;
    void update() override;

private:
    BounceChain bounce_;
};

}  // namespace tw
