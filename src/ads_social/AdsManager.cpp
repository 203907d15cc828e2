/*
 * Passes requests for rewarded advertisements to a provider and pays the reward once the provider
 * reports it earned. Events travel in two steps: the handler queues their codes under a lock, on
 * whatever thread it is called from, and the component's update takes the queue and acts on it.
 * The reward kind and the barber are read when the event is handled, so callers set them before
 * asking for a show. A pending flag ties each show to a single payment.
 */
#include "ads_social/AdsManager.h"

#include "ads_social/NullAdProvider.h"
#include "barbers/BarberEvents.h"
#include "daycycle/GameManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "shop/AdRandomHairStyle.h"

namespace tw {

namespace {
const char* const kx2Placement = "zintar_rewarded_menu_boost";
}  // namespace

void AdsManager::awake() {
    // The first manager is kept for the whole run; one that a later scene brings along goes.
    if (!ads) {
        object().dontDestroyOnLoad = true;
        claimSlot();
        provider = makeProvider ? makeProvider() : nullptr;
        // Also covers a factory that returns null, so the kept manager leaves here with a
        // provider.
        if (!provider) provider = std::make_unique<NullAdProvider>();
    } else if (ads != this) {
        scene().destroy(object());
    }
}

void AdsManager::onDestroy() {
    releaseSlot();
}

void AdsManager::setChildDirected(bool on) {
    childDirected = on;
    if (provider && !initialized_) provider->setChildDirected(on);
}

void AdsManager::InitializeAds() {
    if (initialized_ || !provider) return;
    initialized_ = true;
    // Sent again because the flag may have been recorded while there was no provider; it has to
    // arrive before initialize.
    provider->setChildDirected(childDirected);
    provider->initialize();
    provider->setRewardedHandler([this](int code, const std::string& error) { OnRewardedEvent(code, error); });
}

bool AdsManager::ShowRewardedAd(const std::string& placement) {
    ++requests;
    if (ads != this || !isReady()) return false;  // nothing is shown, and no event follows
    rewardPending_ = true;
    provider->showRewarded(placement);
    return true;
}

void AdsManager::ShowVideoReward() { ShowRewardedAd({}); }

void AdsManager::ShowRespecVideoReward(int b) {
    whichBarber = b;
    ShowRewardedAd({});
}

void AdsManager::Showx2VideoReward() { ShowRewardedAd(kx2Placement); }

void AdsManager::BackKey() {
    if (isShowing()) provider->backKey();
}

void AdsManager::OnRewardedEvent(int code, const std::string& error) {
    if (code == AdEvent::Error) logLine("Advertisement error: " + error);
    std::lock_guard<std::mutex> hold(eventsLock_);
    events_.push_back(code);
}

void AdsManager::update() {
    if (provider) provider->update(Engine::get().time().unscaledDeltaTime);
    {
        // The lock covers just the swap: a provider's thread does not wait while rewards are paid,
        // and an event raised during handling queues for the next update instead of locking the
        // same mutex twice. A collected house card queues 2001, then 1002, so its reward is paid
        // before its close is handled.
        std::lock_guard<std::mutex> hold(eventsLock_);
        if (events_.empty()) return;
        handling_.swap(events_);
    }
    for (int code : handling_) HandleRewardedEvent(code);
    handling_.clear();
}

void AdsManager::HandleRewardedEvent(int code) {
    switch (code) {
        case AdEvent::Closed:
            // The reward may come after the close with some providers: it stays due.
            if (rewardAdType == RewardAdType::RandomHairStyle)
                if (auto* box = scene().findObjectOfType<AdRandomHairStyle>(true)) box->SetText();
            break;
        case AdEvent::RewardEarned:
            // A second 2001 for the same show finds the flag cleared and stops here.
            if (!rewardPending_) break;
            rewardPending_ = false;
            switch (rewardAdType) {
                case RewardAdType::x2Reward:
                    if (GameManager::GET) startRoutine(GameManager::GET->rewardPlayer());
                    break;
                case RewardAdType::RandomHairStyle:
                    if (auto* box = scene().findObjectOfType<AdRandomHairStyle>(true)) box->AdPlayed();
                    break;
                case RewardAdType::Respec:
                    if (BarberEvents::be) BarberEvents::be->RepecBarber(whichBarber);
                    break;
                case RewardAdType::EXPBoost:
                    if (BarberEvents::be) BarberEvents::be->GiveBarberEXP(whichBarber);
                    break;
            }
            break;
        default: break;  // errors and the opened event change nothing
    }
}

}  // namespace tw
