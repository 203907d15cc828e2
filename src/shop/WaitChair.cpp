#include "shop/WaitChair.h"

#include <algorithm>

#include "persistence/Saves.h"
#include "persistence/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "shop/LevelPictures.h"

namespace tw {

WaitChairManager* WaitChairManager::GET = nullptr;

void WaitChair::NameSaveSlots() {
    int n = static_cast<int>(whichChair);
    SaveWC_UpgradeLVl = keys::waitChairLevel(n);
    isUnlockSave = keys::waitChairUnlocked(n);
}

void WaitChair::start() {
    NameSaveSlots();
    if (auto* s = Saves::sv) s->onLoadChairsData.subscribe(this, &WaitChair::LoadData);
}

void WaitChair::LoadData() {
    auto& store = Engine::get().settings();
    // A stored level outside 0..4 is brought back into range.
    WC_UpgradeLVL_val = std::clamp(store.getInt(SaveWC_UpgradeLVl), 0, 4);
    isWaitChairUnlocked = store.getInt(isUnlockSave) != 0 || whichChair == 1;
    if (isWaitChairUnlocked) WC_UpgradeLVL_val = std::max(1, WC_UpgradeLVL_val);
}

void WaitChair::update() {
    wc_upgradeLVLdata = isWaitChairUnlocked ? static_cast<WC_UpgradeLVL>(std::clamp(WC_UpgradeLVL_val, 1, 4))
                                            : WC_UpgradeLVL::LOCKED;
    int shown = isWaitChairUnlocked ? static_cast<int>(wc_upgradeLVLdata) : 0;
    showLevelPicture(LVl_chair_obj, shown);
}

}  // namespace tw
