#pragma once
// Runs a station's cutting order by itself in automatic mode.
#include "platform/Component.h"

namespace tw {

class AutomaticCutter : public Component {
public:
    int CustomerStartHair = 1;  // 1 small, 2 medium, 3 large
    int started = 0;            // how many cuts it has been asked to run
    void Automatic() { ++started; }
};

}  // namespace tw
