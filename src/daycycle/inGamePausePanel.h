#pragma once
// The pause panel of the play HUD: pausing stops game time once the panel has faded in.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class TextLabel;
class SceneObject;

class inGamePausePanel : public Component, public InstanceSlot<inGamePausePanel> {
public:
    using InstanceSlot<inGamePausePanel>::GET;
    SceneObject* _gameObject = nullptr;
    TextLabel* closeBtnText_TMP = nullptr;
    TextLabel* continueBtnText_TMP = nullptr;

    void BTN_Pause();
    void BTN_UnPause();
    // Hides the panel at once, with game time running (the day was abandoned).
    void closeAtOnce();

protected:
    void awake() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
