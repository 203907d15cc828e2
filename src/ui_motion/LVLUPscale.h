#pragma once
// The level-up swing: the display dips to 95% and comes back, half a second each way.
#include "platform/Component.h"

namespace tw {

class RectTransform;

class LVLUPscale : public Component {
public:
    RectTransform* rectTransform = nullptr;  // its own rect, taken when the swing starts

    // Shrinks the object a little and back, once.
    void startAnime();
};

}  // namespace tw
