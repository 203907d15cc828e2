#pragma once
// A reward hairstyle's tile on the achievement lists of the upgrade shop.
#include <string>

#include "platform/Component.h"

namespace tw {

class GameManager;
class SceneObject;
class TextLabel;

class HairStyle_achiev : public Component {
public:
    SceneObject* LockedText_obj = nullptr;
    TextLabel* LockedText_TMP = nullptr;
    TextLabel* BTNtext_TMP = nullptr;
    bool isHairStyleUnlocked = false;
    std::string isUnlockSave;
    std::string HairStyle_shop_sprite;
    int HairCutCost = 0;
    GameManager* gameManager = nullptr;

    // Reads from the store whether the reward hairstyle is unlocked.
    void StartUP();
    void SaveHairStyleData();
    // Locks the reward hairstyle again and stores that.
    void ResetHairStylehair();

protected:
    void update() override;
};

}  // namespace tw
