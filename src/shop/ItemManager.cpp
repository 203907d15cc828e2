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

void ItemManager::LoadData() { currentItem = Engine::get().settings().getString(SaveItemManager); }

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
