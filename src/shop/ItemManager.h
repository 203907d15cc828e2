#pragma once
// Knows which floor (or which wall covering) is equipped and draws it in the shop.
#include <string>

#include "platform/Component.h"

namespace tw {

class SpriteRenderer;

enum class ItemType { floor = 0, walls = 1 };

class ItemManager : public Component {
public:
    std::string currentItem;       // object name of the equipped item
    std::string SaveItemManager;   // "S" + this object's name + "Manager"
    SpriteRenderer* spriteRenderer = nullptr;
    std::string defaultItem_spr;

    void NameSaveSlot();
    void LoadData();
    void SaveData();
    void ResetItem();
    // Draws the item's picture and remembers it as the equipped one.
    void equip(const std::string& name, const std::string& sprite);

protected:
    void start() override;
};

}  // namespace tw
