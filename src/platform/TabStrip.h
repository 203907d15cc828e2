#pragma once
// A strip of tabs over a stack of pages: colours its tabs idle, hovered or selected and shows
// exactly the page of the selected one. `Tab` is the strip's own tab component, with a
// `background` image; a strip that also colours more of its tabs overrides `paint`.
#include <algorithm>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

template <class Tab>
class TabStrip : public Component {
public:
    std::vector<Tab*> tabButtons;  // in the order they subscribed
    Color tabIdle, tabHover, tabActive;
    Tab* selectedTab = nullptr;
    std::vector<SceneObject*> objectToSwap;  // page k belongs to the k-th tab under its parent

    void Subscribe(Tab* button) { tabButtons.push_back(button); }

    void OnTabEnter(Tab* button) {
        ResetTabs();
        if (button && button != selectedTab) paint(*button, tabHover, true);
    }

    void OnTabExit(Tab*) { ResetTabs(); }

    void OnTabSelected(Tab* button) {
        selectedTab = button;
        ResetTabs();
        if (!button) return;
        paint(*button, tabActive, true);
        int index = -1;
        if (SceneObject* parent = button->object().parent()) {
            const auto& kids = parent->children();
            auto it = std::find(kids.begin(), kids.end(), &button->object());
            if (it != kids.end()) index = static_cast<int>(it - kids.begin());
        }
        for (size_t k = 0; k < objectToSwap.size(); ++k)
            if (SceneObject* page = objectToSwap[k]) page->setActive(static_cast<int>(k) == index);
    }

    void ResetTabs() {
        for (Tab* b : tabButtons)
            if (b && b != selectedTab) paint(*b, tabIdle, false);
    }

protected:
    // `lit` is true for a hovered or selected tab.
    virtual void paint(Tab& tab, Color background, bool lit) {
        (void)lit;
        if (tab.background) tab.background->color = background;
    }
};

}  // namespace tw
