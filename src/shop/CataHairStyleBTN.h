#pragma once
// One hairstyle of the catalogue's choice list: pressed while a slot waits for a choice, it
// places that hairstyle in the slot.
#include <string>

#include "platform/Component.h"

namespace tw {

class Button;
class GameManager;
class HairStyle;
class SceneObject;
class TextLabel;
class UIImage;

class CataHairStyleBTN : public Component {
public:
    std::string SlotName;
    UIImage* BTN_Sprite = nullptr;
    float SlotAmount = 0;  // the haircut's base price
    HairStyle* hairStyleData = nullptr;
    GameManager* GM = nullptr;  // set by the scene
    SceneObject* locked = nullptr;
    SceneObject* unlokced = nullptr;
    Button* thisButton = nullptr;
    TextLabel* BTN_Name_TMP = nullptr;
    TextLabel* BTN_Price_txt = nullptr;

    void BTN_Pressed();

protected:
    void update() override;

private:
    void refresh();
};

}  // namespace tw
