#pragma once
// Runs a station's cutting order by itself in automatic mode.
#include "platform/Component.h"

namespace tw {

class Barber;
class tools;

class AutomaticCutter : public Component {
public:
    Barber* barber = nullptr;
    tools* toolsData = nullptr;
    int CustomerStartHair = 0;  // 1 small, 2 medium, 3 large, 0 not yet known

    // Starts the whole cut on its own, as the automatic game mode does.
    void Automatic();

protected:
    void awake() override;
};

}  // namespace tw
