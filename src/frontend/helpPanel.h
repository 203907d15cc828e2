#pragma once
// The help panel of the main menu: a few pages, switched with tabs, that explain the barber
// buttons, the two game modes, the manual steps, coins and the hairstyle catalogue. It takes
// the place of the main-menu tab while it is open.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class SceneObject;
class TextLabel;

class helpPanel : public Component, public InstanceSlot<helpPanel> {
public:
    using InstanceSlot<helpPanel>::GET;
    SceneObject* _gameObject = nullptr;  // the panel, with a canvas group
    // Filled every frame: the title and the headings of the first three tabs.
    TextLabel* title_text = nullptr;
    TextLabel* BarberButton_text = nullptr;
    TextLabel* gameMode_text = nullptr;
    TextLabel* manual_text = nullptr;
    // Filled when the panel opens.
    TextLabel* BarberButtons_Box_1 = nullptr;
    TextLabel* BarberButtons_Box_2 = nullptr;
    TextLabel* gameMode_Header_1 = nullptr;
    TextLabel* gameMode_Header_2 = nullptr;
    TextLabel* gameMode_body_1 = nullptr;
    TextLabel* gameMode_body_2 = nullptr;
    TextLabel* manual_Box_1 = nullptr;
    TextLabel* manual_Box_2 = nullptr;
    TextLabel* manual_Box_3 = nullptr;
    TextLabel* manual_Box_4 = nullptr;
    TextLabel* manual_Box_5 = nullptr;
    TextLabel* coins_Box_1 = nullptr;
    TextLabel* coins_Box_2 = nullptr;
    TextLabel* coins_Box_3 = nullptr;
    TextLabel* haircatalog_Box_1 = nullptr;
    TextLabel* haircatalog_Box_2 = nullptr;
    // The captions of the coins and catalogue tabs, which follow the language like the others.
    TextLabel* coins_text = nullptr;
    TextLabel* haircatalog_text = nullptr;

    // Where the panel sits: shown, slid away after closing, and pushed aside by the upbox slide.
    float shownX = 640, closedX = 340, upboxX = -572;

    void BTN_CallPanel();
    void BTN_ClosePanel();
    void MoveIn();
    void MoveOut();
    // Slides the panel off to the side.
    void ShopUI_Upbox_MoveOut();
    bool isOpen() const;

protected:
    void start() override;
    void update() override;
    void onDestroy() override { releaseSlot(); }

private:
    void fillOnOpening();
};

}  // namespace tw
