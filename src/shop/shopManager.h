#pragma once
// The registry of the two decoration managers and of every decoration item.
#include <vector>

#include "platform/Component.h"

namespace tw {

class ItemManager;
class shopItem;

class shopManager : public Component {
public:
    static shopManager* GET;
    ItemManager* floorManager = nullptr;
    ItemManager* WallManager = nullptr;
    std::vector<shopItem*> walls;   // the new-game reset covers entries 0..5
    std::vector<shopItem*> floors;  // and 0..14

protected:
    void awake() override { GET = this; }
    void start() override { GET = this; }
    void onDestroy() override {
        if (GET == this) GET = nullptr;
    }
};

}  // namespace tw
