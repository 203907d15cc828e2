#pragma once
// The pulse of the tool button that the running cut asks for next: a hint for the player, paused
// while a step runs and on every other tool.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class GameManager;
class Tool;

class toolBTNScale : public Component {
public:
    Vec3 Large_size{1.12f, 1.12f, 1};
    float speed = 0.5f;
    GameManager* GM = nullptr;
    Tool* actualTool = nullptr;

    void playTween();
    void pauseTween();
    // Pulses the tool button while its tool is the next step of the cut.
    void WhichToolisNext();
    bool pulsing() const { return pulsing_; }

protected:
    void start() override;
    void update() override;

private:
    int pulse_ = 0;
    bool pulsing_ = false;
};

}  // namespace tw
