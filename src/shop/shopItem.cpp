#include "shop/shopItem.h"

#include <fmt/format.h>

#include "audio/AudioEvents.h"
#include "daycycle/ZAR.h"
#include "frontend/setLanguage.h"
#include "persistence/Saves.h"
#include "persistence/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/ShopCard.h"
#include "shop/UpgradeShop.h"
#include "shop/shopManager.h"
#include "ui_motion/UIParticleBurst.h"

namespace tw {

const char* toString(ItemState s) { return s == ItemState::Equip ? "Equip" : "Purchase"; }

void shopItem::NameSaveSlot() { isUnlockSave = keys::decorationUnlocked(object().name); }

void shopItem::start() {
    NameSaveSlot();
    // The name is the item's identity from here on, as its store key is.
    defaultItem_ = isDefault();
    if (Saves::sv) Saves::sv->onLoadShopItemsData.subscribe(this, &shopItem::LoadData);
}

ItemManager* shopItem::manager() const {
    shopManager* m = shopManager::GET;
    if (!m) return nullptr;
    return itemType == ItemType::floor ? m->floorManager : m->WallManager;
}

bool shopItem::isDefault() const {
    const std::string& n = object().name;
    return (itemType == ItemType::floor && n == kDefaultFloor) || (itemType == ItemType::walls && n == kDefaultWalls);
}

void shopItem::LoadData() {
    isItemPurched = Engine::get().settings().getInt(isUnlockSave) != 0;
    ItemManager* m = manager();
    if (m && m->currentItem == object().name) m->equip(object().name, item_Sprite);
    // Counted once however often the data loads; an item bought in this run stays counted
    // whatever its id until the next launch.
    count(isItemPurched && (item_id != 0 || counted_));
}

void shopItem::count(bool counted) {
    if (counted == counted_) return;
    counted_ = counted;
    if (UpgradeShop::GET) UpgradeShop::GET->ShopCollection_val += counted ? 1 : -1;
}

void shopItem::update() {
    // The default floor and walls belong to every shop. Ownership and state are settled before
    // the buttons are shown, so that an owned item never shows its price, not even for a frame.
    if (defaultItem_) isItemPurched = true;
    itemState = isItemPurched ? ItemState::Equip : ItemState::Purchase;
    const std::string& name = object().name;
    ItemManager* m = manager();
    // The card is rewritten only when what it shows is made from has changed.
    Face now{&currentWords(), m && m->currentItem == name, itemCost, itemState};
    if (now == shown_) return;
    shown_ = now;
    setText(Title_txt, name);
    const Words& w = currentWords();
    setText(equipText_TMP, now.equipped ? w.equiped_txt : w.equip_txt);
    show(equipedIcon_obj, now.equipped);
    show(equipIcon_obj, !now.equipped);
    if (purchaseText_TMP) {
        char price[16];
        auto end = fmt::format_to_n(price, sizeof price - 1, "{}", itemCost).out;
        *end = '\0';
        if (purchaseText_TMP->text != price) purchaseText_TMP->text = price;
    }
    show(equipBot_obj, itemState == ItemState::Equip);
    show(purchaseBot_obj, itemState == ItemState::Purchase);
}

void shopItem::BTN_Pressed() {
    if (itemState == ItemState::Purchase) {
        ZAR* zar = ZAR::z;
        if (!zar) return;
        if (zar->Zar >= static_cast<float>(itemCost)) {
            SaveEventScope save(Engine::get().settings());  // the money and the item together
            zar->UseZar(static_cast<float>(itemCost), 0);
            if (coinEffect_efx) coinEffect_efx->emit();
            isItemPurched = true;
            SaveItemData();
            count(true);
        } else {
            zar->NotEnoughCurrancy();
        }
    } else {
        if (AudioEvents::current) AudioEvents::current->Play_equipItem_sfx();
        if (ItemManager* m = manager()) m->equip(object().name, item_Sprite);
    }
}

void shopItem::ResetItem() {
    isItemPurched = object().name == kDefaultFloor;
    counted_ = false;  // the new game sets the collection back to none
    SaveItemData();
}

void shopItem::SaveItemData() { Engine::get().settings().setInt(isUnlockSave, isItemPurched ? 1 : 0); }

}  // namespace tw
