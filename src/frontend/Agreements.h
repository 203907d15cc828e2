#pragma once
// The age panel: asked once per device, after the logo, before the game loads.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class AgeSelection;
class Button;
class LogoAnimator;
class SceneObject;
class TextLabel;

class Agreements : public Component, public InstanceSlot<Agreements> {
public:
    using InstanceSlot<Agreements>::GET;

    LogoAnimator* logoAnimator = nullptr;
    SceneObject* AgeChecker_obj = nullptr;  // the age panel, hidden at start
    AgeSelection* AgeSelect = nullptr;
    TextLabel* Header_Text = nullptr;
    TextLabel* Important_Text = nullptr;
    int Age = 0;
    Button* continueButton = nullptr;
    TextLabel* Continue_Text = nullptr;  // the continue button's word

    // The age panel's continue button.
    void BTN_ContiueAge();

    // Below this age advertising treats the player as a child.
    static constexpr int kAdultAge = 14;

protected:
    void awake() override { claimSlot(); }
    void start() override;
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
