#include "shop/ItemManager.h"

#include "persistence/Saves.h"
#include "persistence/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

namespace tw {

void ItemManager::NameSaveSlot() { SaveItemManager = keys::decorationManager(object().name); }

void ItemManager::start() {
    NameSaveSlot();
    if (Saves* sv = Saves::sv) {
        sv->onLoadShopDecorations.subscribe(this, &ItemManager::LoadData);
        sv->onSaveShopDecorations.subscribe(this, &ItemManager::SaveData);
    }
}

void ItemManager::LoadData() {
    // Nothing stored yet (the equipped items are written only by the exit panel): the shop keeps
    // what it shows, the default floor and walls of a new game.
    auto& store = Engine::get().settings();
    if (store.hasKey(SaveItemManager)) currentItem = store.getString(SaveItemManager);
}

void ItemManager::SaveData() { Engine::get().settings().setString(SaveItemManager, currentItem); }

void ItemManager::ResetItem() {
    if (spriteRenderer) spriteRenderer->sprite = defaultItem_spr;
    currentItem = "Reset";
}

void ItemManager::equip(const std::string& name, const std::string& sprite) {
    if (spriteRenderer) spriteRenderer->sprite = sprite;
    currentItem = name;
}

}  // namespace tw
