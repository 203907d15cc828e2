#pragma once
// Carries the customer's hair request to its barber chair, and follows the cut with its hair.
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

    // Hands the cutting order of the request to the tools once seated at the barber chair.
    void HairStyleRequsts();
    // Shows the hair as the cut leaves it, right or wrong, near the end of the cut.
    void HaircutSpriteChanger();

protected:
    void start() override;
    void update() override { HaircutSpriteChanger(); }
};

}  // namespace tw
