#pragma once
// Marks a Halloween decoration, which every shop owns from the start.
#include "platform/Component.h"

namespace tw {

class shopItem;

class unlockHallowShop : public Component {
public:
    shopItem* shopItemData = nullptr;

protected:
    void awake() override;
    void update() override;
};

}  // namespace tw
