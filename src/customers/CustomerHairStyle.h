#pragma once
// Carries the customer's hair request to its barber chair.
#include "platform/Component.h"

namespace tw {

class Customerbehavior;
class GameManager;
class SpriteRenderer;

class CustomerHairStyle : public Component {
public:
    Customerbehavior* customer = nullptr;
    GameManager* GM = nullptr;
    SpriteRenderer* BaseHair = nullptr;
    int requestsHanded = 0;

    // Hands the cutting order of the request to the tools once seated at the barber chair.
    void HairStyleRequsts() { ++requestsHanded; }
};

}  // namespace tw
