#pragma once
// The registry of the two decoration managers and of every decoration item.
#include <vector>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class ItemManager;
class shopItem;

class shopManager : public Component, public InstanceSlot<shopManager> {
public:
    using InstanceSlot<shopManager>::GET;
    ItemManager* floorManager = nullptr;
    ItemManager* WallManager = nullptr;
    std::vector<shopItem*> walls;   // the new-game reset covers entries 0..5
    std::vector<shopItem*> floors;  // and 0..14

protected:
    void awake() override { claimSlot(); }
    void start() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
