#pragma once
// Coins that fly from where money was made to the wallet in the corner, one after another on
// a curve, so the player sees the payment arrive. The coins are made once, as children of the
// object (which covers the canvas), and reused.
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "platform/Math.h"

namespace tw {

class SceneObject;
class RectTransform;

class CoinFlight : public Component, public InstanceSlot<CoinFlight> {
public:
    using InstanceSlot<CoinFlight>::GET;
    std::vector<SceneObject*> coins;   // children with a coin picture, hidden at rest
    RectTransform* wallet = nullptr;   // where they land
    float flightSeconds = 0.65f;
    float stagger = 0.06f;             // between one coin's start and the next

    // Sends `count` coins (at most as many as there are) from a point on the canvas.
    void fly(Vec2 fromCanvas, int count);
    // Coins still in the air.
    int flying() const;

protected:
    void awake() override { claimSlot(); }
    void onDestroy() override;
    void update() override;

private:
    struct Flight {
        Vec2 from, lift;
        float delay = 0, age = -1;  // age < 0: at rest
    };
    std::array<Flight, 16> flights_{};
};

}  // namespace tw
