#pragma once
// One slot of the hairstyle catalogue: its button in the catalogue and its poster on the shop's
// back wall, both showing the hairstyle placed in it.
#include <string>

#include "platform/Component.h"

namespace tw {

class Button;
class HairStyleCata;
class SceneObject;
class SpriteRenderer;
class UIImage;

class CataSlotBTN : public Component {
public:
    int Slot = 1;  // 1..8
    UIImage* SlotStyle = nullptr;
    std::string SaveSlot;  // "CataSlot" + Slot
    int whichStyle = 0;    // hairstyle id in this slot
    Button* thisButton = nullptr;
    SpriteRenderer* poster_SR = nullptr;
    HairStyleCata* HairCatalog = nullptr;
    SceneObject* Locked = nullptr;
    SceneObject* UnLocked = nullptr;
    SceneObject* Locked_poster = nullptr;
    SceneObject* UnLocked_poster = nullptr;

    void NameSaveSlot();
    // Names the slot's store key and reads the hairstyle it holds.
    void StartUP();
    void BTN_Pressed();
    void ResetSlotData();
    void SaveSlotData();

protected:
    void awake() override { NameSaveSlot(); }
    void update() override;
};

}  // namespace tw
