#pragma once
// The tab strip of the shop panel: colours its buttons idle, hovered or selected, and shows
// exactly the page of the selected one.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class TabButton;
class SceneObject;

class TabGroup : public Component {
public:
    std::vector<TabButton*> tabButtons;  // in the order they subscribed
    Color tabIdle, tabHover, tabActive;
    TabButton* selectedTab = nullptr;
    std::vector<SceneObject*> objectToSwap;  // page k belongs to the k-th tab under its parent

    void Subscribe(TabButton* button);
    void OnTabEnter(TabButton* button);
    void OnTabExit(TabButton* button);
    void OnTabSelected(TabButton* button);
    void ResetTabs();
};

}  // namespace tw
