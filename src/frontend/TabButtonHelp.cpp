/*
 * Registers the tab with its group at start, then forwards pointer events to it; without a group,
 * a click only sounds.
 */
#include "frontend/TabButtonHelp.h"

#include "audio/SoundEffectsManager.h"
#include "frontend/TabGroupHelp.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

void TabButtonHelp::start() {
    // Fetched before subscribing, so the group can colour the tab from then on.
    background = object().getComponent<UIImage>();
    if (tabGroup) tabGroup->Subscribe(this);
}

void TabButtonHelp::OnPointerEnter() {
    if (tabGroup) tabGroup->OnTabEnter(this);
}

void TabButtonHelp::OnPointerExit() {
    if (tabGroup) tabGroup->ResetTabs();
}

void TabButtonHelp::OnPointerClick() {
    playSfx("click_sfx");
    if (tabGroup) tabGroup->OnTabSelected(this);
}

}  // namespace tw
