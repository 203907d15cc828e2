#pragma once
// Keeps a piece of a customer (the cape, a hair layer) drawn just above or below the piece it
// belongs to: every frame its drawing order is the followed sprite's plus `amount`.
#include "platform/Component.h"

namespace tw {

class Customerbehavior;
class SpriteRenderer;

class obj_sortingOrder : public Component {
public:
    Customerbehavior* customerbehaviorData = nullptr;  // the customer it belongs to, found when it starts
    SpriteRenderer* CusSpriteRenderer = nullptr;       // the sprite it follows
    SpriteRenderer* spriteRenderer = nullptr;          // its own, found when it starts
    int amount = 1;

protected:
    void start() override;
    void update() override;
};

}  // namespace tw
