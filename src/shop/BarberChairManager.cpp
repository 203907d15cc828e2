#include "shop/BarberChairManager.h"

#include <algorithm>

#include "barbers/Barber.h"
#include "persistence/Saves.h"
#include "persistence/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "shop/LevelPictures.h"

namespace tw {

BarberChairManager* BarberChairManager::GET = nullptr;

Barber* BarberChairManager::station(int n) const {
    return n == 1 ? barber1Data : n == 2 ? barber2Data : n == 3 ? barber3Data : nullptr;
}

BarberChair* BarberChairManager::chair(int n) const {
    return n == 1 ? barberChair1Data : n == 2 ? barberChair2Data : n == 3 ? barberChair3Data : nullptr;
}

void BarberChair::NameSaveSlots() {
    int n = static_cast<int>(whichChair);
    SaveBS_UpgradeLVl = keys::barberChairLevel(n);
    isUnlockSave = keys::barberChairUnlocked(n);
}

void BarberChair::start() {
    NameSaveSlots();
    if (auto* s = Saves::sv) s->onLoadChairsData.subscribe(this, &BarberChair::LoadData);
}

void BarberChair::LoadData() {
    auto& store = Engine::get().settings();
    BS_UpgradeLVL_val = std::clamp(store.getInt(SaveBS_UpgradeLVl), 0, 4);
    isBarberChairUnlocked = store.getInt(isUnlockSave) != 0 || Chair_id == 0;
    if (isBarberChairUnlocked) BS_UpgradeLVL_val = std::max(1, BS_UpgradeLVL_val);
    // An unlocked chair brings its barber.
    if (isBarberChairUnlocked && BarberChairManager::GET)
        if (Barber* b = BarberChairManager::GET->station(Chair_id + 1)) b->LoadBarber();
}

void BarberChair::update() {
    bs_upgradeLVLdata = isBarberChairUnlocked ? static_cast<BS_UpgradeLVL>(std::clamp(BS_UpgradeLVL_val, 1, 4))
                                              : BS_UpgradeLVL::LOCKED;
    int shown = isBarberChairUnlocked ? static_cast<int>(bs_upgradeLVLdata) : 0;
    showLevelPicture(LVl_chair_obj, shown);
}

}  // namespace tw
