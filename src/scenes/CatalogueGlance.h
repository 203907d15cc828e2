#pragma once
// What the hairstyle catalogue offers now, at a glance, on the wide button that opens it: the
// style in each open slot, and a padlock on each slot not yet bought.
#include <array>

#include "platform/Component.h"
#include "shop/HairStyleCata.h"

namespace tw {

class SceneObject;
class UIImage;

class CatalogueGlance : public Component {
public:
    std::array<UIImage*, HairStyleCata::kSlots> styles{};
    std::array<SceneObject*, HairStyleCata::kSlots> locks{};

protected:
    void update() override;
};

}  // namespace tw
