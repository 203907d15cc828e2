#pragma once
// One decoration on the decorations page: bought once, then equipped as the shop's floor or
// walls. Its object name is its identity: the managers store and compare names.
#include <string>

#include "platform/Component.h"
#include "shop/ItemManager.h"

namespace tw {

class SceneObject;
class TextLabel;
class UIParticleBurst;

enum class ItemState { Equip = 0, Purchase = 1 };
const char* toString(ItemState s);

class shopItem : public Component {
public:
    static inline const std::string kDefaultFloor = "default tiles";
    static inline const std::string kDefaultWalls = "default walls";

    int item_id = 0;
    ItemState itemState = ItemState::Purchase;
    ItemType itemType = ItemType::floor;
    int itemCost = 0;
    TextLabel* equipText_TMP = nullptr;
    TextLabel* purchaseText_TMP = nullptr;
    TextLabel* Title_txt = nullptr;
    SceneObject* equipBot_obj = nullptr;
    SceneObject* purchaseBot_obj = nullptr;
    SceneObject* equipedIcon_obj = nullptr;
    SceneObject* equipIcon_obj = nullptr;
    UIParticleBurst* coinEffect_efx = nullptr;
    SceneObject* coinEfx_pos = nullptr;
    std::string item_Sprite;   // the decoration as drawn in the shop
    std::string isUnlockSave;  // "S" + name + "isUnlocked"
    bool isItemPurched = false;

    void NameSaveSlot();
    void LoadData();
    void BTN_Pressed();
    void ResetItem();
    void SaveItemData();
    // The manager of this item's kind (floor or walls).
    ItemManager* manager() const;
    bool isDefault() const;

protected:
    void start() override;
    void update() override;

private:
    // Keeps this item in the collection count exactly while `counted`.
    void count(bool counted);
    bool counted_ = false;
    bool defaultItem_ = false;  // the default floor or walls, settled at start
    // What the card was last written from: the language, whether this is the item equipped,
    // the price and the state. No language table sits at null: the first frame writes all.
    struct Face {
        const void* words = nullptr;
        bool equipped = false;
        int cost = 0;
        ItemState state = ItemState::Purchase;
        bool operator==(const Face&) const = default;
    };
    Face shown_;
};

}  // namespace tw
