#pragma once
// The list of the 18 hairstyles, which the request, the catalogue and the shop look up by id.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "shop/HairStyle.h"

namespace tw {

// The shop's hairstyles, by id.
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
