#pragma once
// The one component between the game and the advertising provider. It is made in the first
// scene and kept across scene loads; a manager made by a later scene removes itself. It shows
// rewarded advertisements the player asks for and turns the provider's reward event into the
// reward of the kind last asked for.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads_social/AdProvider.h"
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

enum class RewardAdType { x2Reward = 0, RandomHairStyle = 1, Respec = 2, EXPBoost = 3 };

class AdsManager : public Component, public InstanceSlot<AdsManager> {
public:
    static inline AdsManager*& ads = InstanceSlot<AdsManager>::GET;
    // Makes the provider of each new manager; unset, managers get a provider that never has an
    // advertisement (tests). The game sets it to our own house advertisements.
    static inline std::function<std::unique_ptr<AdProvider>()> makeProvider;

    RewardAdType rewardAdType = RewardAdType::x2Reward;
    int whichBarber = 0;  // the barber's id for Respec and EXPBoost
    int requests = 0;     // how often an advertisement was asked for
    bool childDirected = false;  // the player said they are under 14
    std::unique_ptr<AdProvider> provider;

    // Once per run, as the intro hands over to the shop: gives the provider the child-directed
    // flag, initialises it and registers the rewarded-advertisement handler. Later calls do
    // nothing.
    void InitializeAds();
    bool initialized() const { return initialized_; }
    // Recorded for the provider's initialisation; set by the age question before it.
    void setChildDirected(bool on);

    bool isReady() const { return provider && provider->isRewardedLoaded(); }
    bool isShowing() const { return provider && provider->isShowing(); }
    // A rewarded advertisement without a placement name (the hairstyle reward box).
    void ShowVideoReward();
    // Remembers the barber, then shows as ShowVideoReward (respec and experience boost).
    void ShowRespecVideoReward(int b);
    // The double-income offer's advertisement, with its placement name.
    void Showx2VideoReward();

    // The back key while an advertisement covers the game: the provider closes it.
    void BackKey();

    // The rewarded-advertisement handler: takes an event from the provider, from any thread;
    // it is acted on in this component's next update, on the main loop.
    void OnRewardedEvent(int code, const std::string& error);
    // Acts on one event now (the update's own step, also used by tests).
    void HandleRewardedEvent(int code);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    bool ShowRewardedAd(const std::string& placement);

    bool initialized_ = false;
    // A shown advertisement pays at most one reward, however often its reward event comes.
    bool rewardPending_ = false;
    std::mutex eventsLock_;
    std::vector<int> events_, handling_;
};

}  // namespace tw
