#pragma once
// Rewarded advertisements the player chooses to watch. The provider is our own; until it can
// show one, no advertisement is ever ready and a request does nothing.
#include "platform/Component.h"

namespace tw {

enum class RewardAdType { x2Reward = 0, RandomHairStyle = 1, Respec = 2, EXPBoost = 3 };

class AdsManager : public Component {
public:
    static AdsManager* ads;
    RewardAdType rewardAdType = RewardAdType::x2Reward;
    int barberForReward = 0;
    int requests = 0;  // how often an advertisement was asked for
    bool childDirected = false;

    // Recorded for the package's initialisation; set by the age question before it.
    void setChildDirected(bool on) { childDirected = on; }
    // Starts the advertising package; done once, as the intro hands over to the shop.
    void InitializeAds() { initialized_ = true; }
    bool initialized() const { return initialized_; }

    bool isReady() const { return false; }
    // Shows a rewarded advertisement if one is ready; false when none is.
    bool ShowRewardedAd();
    void ShowRespecVideoReward(int b);
    // A rewarded advertisement without a placement name (the hairstyle reward box).
    void ShowVideoReward() { ShowRewardedAd(); }

protected:
    void awake() override { ads = this; }
    void onDestroy() override {
        if (ads == this) ads = nullptr;
    }

private:
    bool initialized_ = false;
};

}  // namespace tw
