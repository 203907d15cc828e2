#pragma once
// Rings the catalogue's slot that waits for the player to choose a hairstyle for it.
#include <array>

#include "platform/Component.h"
#include "shop/HairStyleCata.h"

namespace tw {

class SceneObject;

class WaitingSlotRing : public Component {
public:
    std::array<SceneObject*, HairStyleCata::kSlots> rings{};  // one per slot, in slot order

protected:
    void update() override;
};

}  // namespace tw
