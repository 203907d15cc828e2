#pragma once
// The pulse that draws the eye to a barber station that wants the player: an endless ping-pong
// of the object's scale to `Large_size`, held at rest while the station has nothing to ask
// (free with nobody waiting, or busy cutting), never while it waits for its barber.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class Barber;
class BarberChair;
class GameManager;

class objectScaleAnime : public Component {
public:
    Vec3 Large_size{1.15f, 1.15f, 1};
    float speed = 0.5f;
    GameManager* GM = nullptr;  // found when it starts
    Barber* barber = nullptr;
    BarberChair* barberChair = nullptr;

    void playTween();
    void pauseTween();
    // Whether the station's state holds the pulse at rest this frame.
    bool held() const;
    bool pulsing() const;

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    int pulse_ = 0;
    bool held_ = false;  // as the tween was last set
};

}  // namespace tw
