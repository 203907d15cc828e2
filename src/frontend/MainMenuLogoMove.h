#pragma once
// Sways the title on the main menu: back and forth along x for as long as it is shown.
#include "platform/Component.h"

namespace tw {

class MainMenuLogoMove : public Component {
public:
    // Scene values: where the sway turns and how long each way takes.
    float swayX = 0;
    float seconds = 2;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    float restX_ = 0;
    int tween_ = 0;
};

}  // namespace tw
