#include "ads_social/AdsManager.h"

#include "platform/Log.h"

namespace tw {

AdsManager* AdsManager::ads = nullptr;

bool AdsManager::ShowRewardedAd() {
    ++requests;
    if (!isReady()) {
        logLine("No advertisement is ready");
        return false;
    }
    return true;
}

void AdsManager::ShowRespecVideoReward(int b) {
    barberForReward = b;
    ShowRewardedAd();
}

}  // namespace tw
