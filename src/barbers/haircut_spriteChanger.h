#pragma once
// The change of a seated customer's hair picture near the end of a cut: to the requested style,
// or to the wrong one when the cut went wrong.
#include <string>

#include "platform/Component.h"

namespace tw {

class CustomerHairStyle;

// Switches a seated customer's hair picture once all steps but the last are done.
class haircut_spriteChanger : public Component {
public:
    std::string Wrong_small_spr, Wrong_medLarge_spr, smallHair_spr, medLargeHair_spr;
    void ChangeSprites(int Barber, CustomerHairStyle& customerHairStyle);
};

}  // namespace tw
