#include "shop/AdRandomHairStyle.h"

#include <vector>

#include "ads_social/AdsManager.h"
#include "barbers/HairCuts.h"
#include "frontend/setLanguage.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"
#include "shop/HairStyle.h"
#include "shop/ShopCard.h"

namespace tw {

bool AdRandomHairStyle::anyLocked() {
    if (!HairCuts::GET) return false;
    for (size_t i = 2; i < HairCuts::GET->hairstyles.size(); ++i)
        if (HairStyle* s = HairCuts::GET->hairstyles[i]; s && !s->isHairStyleUnlocked) return true;
    return false;
}

void AdRandomHairStyle::start() {
    currentAdsPlayed = Engine::get().settings().getInt(saveCAP);
    setText(Amount_txt, std::to_string(currentAdsPlayed) + "/ " + std::to_string(MaxAds));
}

void AdRandomHairStyle::update() {
    setText(header_txt, currentWords().RandomHairStyle_txt);
    // With every hairstyle unlocked the box has nothing to give: it says so and stays off.
    bool complete = !anyLocked();
    if (complete) {
        setText(Amount_txt, currentWords().collectionComplete_txt);
        if (button) button->interactable = false;
        if (animator) animator->setTrigger("idle");
    } else if (complete_) {
        // A new game locked hairstyles again.
        SetText();
        if (button) button->interactable = true;
    }
    complete_ = complete;
    // A request that showed nothing, or an advertisement closed before its reward, leaves the
    // box at "Loading": once an advertisement is ready again it offers itself again.
    if (!complete && button && !button->interactable && currentAdsPlayed < MaxAds && AdsManager::ads &&
        AdsManager::ads->isReady() && !AdsManager::ads->isShowing()) {
        SetText();
        button->interactable = true;
    }
}

void AdRandomHairStyle::BTN_pressed() {
    if (!anyLocked()) return;  // no hairstyle left to give: no advertisement is asked for
    if (currentAdsPlayed >= MaxAds) {
        grantReward();
        return;
    }
    if (AdsManager* ads = AdsManager::ads) {
        ads->rewardAdType = RewardAdType::RandomHairStyle;
        ads->ShowVideoReward();
    }
    setText(Amount_txt, currentWords().loading);
    if (button) button->interactable = false;
}

void AdRandomHairStyle::AdPlayed() {
    currentAdsPlayed += 1;
    SaveCurrentAdsplayed();
    SetText();
    if (button) button->interactable = true;
}

void AdRandomHairStyle::SetText() {
    if (currentAdsPlayed >= MaxAds) {
        if (animator) animator->setTrigger("play");
        setText(Amount_txt, currentWords().unlocked_txt);
    } else {
        if (animator) animator->setTrigger("idle");
        setText(Amount_txt, std::to_string(currentAdsPlayed) + "/ " + std::to_string(MaxAds));
    }
}

void AdRandomHairStyle::SaveCurrentAdsplayed() { Engine::get().settings().setInt(saveCAP, currentAdsPlayed); }

void AdRandomHairStyle::grantReward() {
    // Drawn among the hairstyles still locked, so the draw always ends; every locked one is
    // as likely as it would be by drawing 2..17 until a locked one comes up.
    std::vector<HairStyle*> locked;
    for (size_t i = 2; HairCuts::GET && i < HairCuts::GET->hairstyles.size(); ++i)
        if (HairStyle* s = HairCuts::GET->hairstyles[i]; s && !s->isHairStyleUnlocked) locked.push_back(s);
    if (locked.empty()) return;  // the count stays for when there is something to give
    HairStyle* s = locked[static_cast<size_t>(Engine::get().random().range(0, static_cast<int>(locked.size())))];
    randomHairStyle = s->hairstyle_id;
    SaveEventScope save(Engine::get().settings());  // the hairstyle and the emptied count together
    s->UnlockItem();
    currentAdsPlayed = 0;
    SaveCurrentAdsplayed();
    SetText();
}

}  // namespace tw
