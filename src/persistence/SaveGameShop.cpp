// The parts of a new game that concern the upgrade shop: hairstyles and the catalogue, tools,
// and decorations.
#include "barbers/HairCuts.h"
#include "barbers/tools.h"
#include "persistence/SaveGame.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "shop/AdRandomHairStyle.h"
#include "shop/HairStyleCata.h"
#include "shop/HairStyle_achiev.h"
#include "shop/ItemManager.h"
#include "shop/Tool_Shop.h"
#include "shop/shopItem.h"
#include "shop/shopManager.h"

namespace tw {

void SaveGame::ResetHairStyles() {
    if (HairStyleCata::GET) HairStyleCata::GET->ResetSlots();
    if (!HairCuts::GET) return;
    auto& list = HairCuts::GET->hairstyles;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        if (i <= 1) list[i]->isHairStyleUnlocked = true;
        else list[i]->ResetHairStylehair();
    }
    // Every new shop starts with a few bonus hairstyles.
    for (int id : kBonusHairStyles)
        if (HairStyle* s = HairCuts::GET->style(id)) s->UnlockItem();
    // The reward hairstyles and the advert count are not written again (the wipe took their
    // keys); the running game forgets them too, so it does not show or write back the old ones.
    if (!Engine::get().hasScene()) return;
    Scene& scene = Engine::get().scene();
    for (HairStyle_achiev* a : scene.findObjectsOfType<HairStyle_achiev>(true)) a->isHairStyleUnlocked = false;
    if (auto* box = scene.findObjectOfType<AdRandomHairStyle>(true)) box->currentAdsPlayed = 0;
}

void SaveGame::ResetTools() {
    if (!tools::GET) return;
    for (Tool_Shop* t : tools::GET->upgrades())
        if (t) t->ResetTool();
}

void SaveGame::ResetShopItems() {
    shopManager* m = shopManager::GET;
    if (!m) return;
    if (m->floorManager) m->floorManager->ResetItem();
    if (m->WallManager) m->WallManager->ResetItem();
    for (shopItem* item : m->walls)
        if (item) item->ResetItem();
    for (shopItem* item : m->floors)
        if (item) item->ResetItem();
}

void SaveGame::setShopCustomization() {
    shopManager* m = shopManager::GET;
    if (!m) return;
    if (m->floorManager) m->floorManager->currentItem = shopItem::kDefaultFloor;
    if (m->WallManager) m->WallManager->currentItem = shopItem::kDefaultWalls;
}

}  // namespace tw
