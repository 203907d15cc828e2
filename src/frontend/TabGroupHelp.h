#pragma once
// The tab strip of the help panel: colours its tabs and their captions idle, hovered or
// selected, and shows exactly the page of the selected tab.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class TabButtonHelp;
class SceneObject;

class TabGroupHelp : public Component {
public:
    std::vector<TabButtonHelp*> tabButtons;  // in the order they subscribed
    Color tabIdle, tabHover, tabActive;
    TabButtonHelp* selectedTab = nullptr;
    std::vector<SceneObject*> objectToSwap;  // page k belongs to the k-th tab under their parent

    void Subscribe(TabButtonHelp* button);
    void OnTabEnter(TabButtonHelp* button);
    void OnTabExit(TabButtonHelp* button);
    void OnTabSelected(TabButtonHelp* button);
    void ResetTabs();
};

}  // namespace tw
