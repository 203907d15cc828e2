#pragma once
// The list of the 18 hairstyles, and the picture change near the end of a cut.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "shop/HairStyle.h"

namespace tw {

class CustomerHairStyle;

// Switches a seated customer's hair picture once all steps but the last are done.
class haircut_spriteChanger : public Component {
public:
    std::string Wrong_small_spr, Wrong_medLarge_spr, smallHair_spr, medLargeHair_spr;
    void ChangeSprites(int Barber, CustomerHairStyle& customerHairStyle);
};

class HairCuts : public Component, public InstanceSlot<HairCuts> {
public:
    using InstanceSlot<HairCuts>::GET;
    std::vector<HairStyle*> hairstyles;  // index = hairstyle id
    std::string Small_Hair, Medium_Hair, Large_Hair;
    HairStyle* style(int id) const {
        return id >= 0 && id < static_cast<int>(hairstyles.size()) ? hairstyles[static_cast<size_t>(id)] : nullptr;
    }

protected:
    void awake() override { claimSlot(); }
    void start() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
