/*
 * Keeps one tab of the strip selected and recolours the others as the pointer moves, with
 * ResetTabs as the common first step back to idle.
 */
#include "shop/TabGroup.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/TabButton.h"

namespace tw {

void TabGroup::Subscribe(TabButton* button) {
    tabButtons.push_back(button);
}

void TabGroup::OnTabEnter(TabButton* button) {
    ResetTabs();
    if ((!selectedTab || button != selectedTab) && button && button->background) button->background->color = tabHover;
}

void TabGroup::OnTabExit(TabButton*) { ResetTabs(); }

void TabGroup::OnTabSelected(TabButton* button) {
    // Set before ResetTabs, which skips the selected tab, so the previous one falls back to idle.
    selectedTab = button;
    ResetTabs();
    if (!button) return;
    if (button->background) button->background->color = tabActive;
    // Pages are matched by the button's place among its siblings, not by subscription order: the
    // third child shows objectToSwap[2]. If no place is found, -1 hides every page.
    int index = -1;
    if (SceneObject* parent = button->object().parent()) {
        const auto& kids = parent->children();
        auto it = std::find(kids.begin(), kids.end(), &button->object());
        if (it != kids.end()) index = static_cast<int>(it - kids.begin());
    }
    for (size_t k = 0; k < objectToSwap.size(); ++k)
        if (SceneObject* page = objectToSwap[k]) page->setActive(static_cast<int>(k) == index);
}

void TabGroup::ResetTabs() {
    for (TabButton* b : tabButtons) {
        if (selectedTab && b == selectedTab) continue;
        if (b && b->background) b->background->color = tabIdle;
    }
}

}  // namespace tw
