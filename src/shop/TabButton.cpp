/*
 * Turns pointer events on a tab into calls on its group, which recolours the strip and swaps
 * pages; a click also gives ShopPanel the page its next update goes by.
 */
#include "shop/TabButton.h"

#include "audio/SoundEffectsManager.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/ShopPanel.h"
#include "shop/TabGroup.h"

namespace tw {

void TabButton::start() {
    background = object().getComponent<UIImage>();
    if (tabGroup) tabGroup->Subscribe(this);
}

void TabButton::OnPointerEnter() {
    if (tabGroup) tabGroup->OnTabEnter(this);
}

void TabButton::OnPointerExit() {
    if (tabGroup) tabGroup->ResetTabs();
}

void TabButton::OnPointerClick() {
    playSfx("click_sfx");
    if (tabGroup) tabGroup->OnTabSelected(this);
    if (ShopPanel::GET) ShopPanel::GET->WhichShop = GetShop;
}

}  // namespace tw
