#pragma once
// Takes the intro's probes (what scripts and tests read of the intro) away with the intro scene.
#include "platform/Component.h"

namespace tw {

class IntroProbes : public Component {
public:
    // The names of the probes the intro adds, and this removes.
    static constexpr const char* kNames[] = {"LogoAnimator", "Agreements", "AgeSelection"};

protected:
    void onDestroy() override;
};

}  // namespace tw
