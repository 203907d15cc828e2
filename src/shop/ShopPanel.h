#pragma once
// The shop panel between days: it knows which of its four pages is open and slides itself in
// and out over the upgrade view.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "shop/whichShop.h"

namespace tw {

class SceneObject;
class TextLabel;

class ShopPanel : public Component, public InstanceSlot<ShopPanel> {
public:
    using InstanceSlot<ShopPanel>::GET;
    SceneObject* _gameObject = nullptr;
    TextLabel* Shop_name_TMP = nullptr;
    whichShop WhichShop = whichShop::Shop;

    // Slide targets along x of this layout: shown, closed, and far to the left.
    float shownX = 641, closedX = 150, upboxX = -572;

    void BTN_CallShop();
    void BTN_CloseShop();
    void ShopUI_MoveIn();
    // Slides the panel to its closed place and hides it there; the HUD's buttons come back.
    void ShopUI_closeUI_MoveOut();
    // Slides the panel off to the side, out of the way of a panel over it.
    void ShopUI_Upbox_MoveOut();
    bool isOpen() const;

protected:
    void awake() override { claimSlot(); }
    void start() override { claimSlot(); }
    void update() override;
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
