#pragma once
// The end-of-day report and the double-income offer beside it, with the offer's countdown.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class GUITween;
class TextLabel;
class SceneObject;
class UIImage;

enum class WhichPanel { Report = 0, X2Reward = 1 };

class gameOverPanel : public Component, public InstanceSlot<gameOverPanel> {
public:
    using InstanceSlot<gameOverPanel>::GET;
    GUITween* ReportPanel = nullptr;
    GUITween* x2RewardPanel = nullptr;
    float WaitTime = 5;
    TextLabel *Timer_text = nullptr, *Header_text = nullptr, *SubHeader_text = nullptr, *Claim_text = nullptr,
              *Reward_text = nullptr, *Nothanks_text = nullptr;
    SceneObject* Close_BTN = nullptr;
    UIImage* XP_Bar_img = nullptr;

    void Move_IN(WhichPanel panel);
    void Move_Out(WhichPanel panel);
    void BTN_CloseRewardPanel();
    // Counts the offer's time down on its timer, then shows its close button.
    Routine countdown();

protected:
    void awake() override { claimSlot(); }
    void start() override;
    void onDestroy() override {
        releaseSlot();
    }

private:
    int countdownId_ = 0;
};

}  // namespace tw
