#pragma once
// The tab strip of the help panel: colours its tabs and their captions idle, hovered or
// selected, and shows exactly the page of the selected tab.
#include "frontend/TabButtonHelp.h"
#include "platform/TabStrip.h"

namespace tw {

class TabGroupHelp : public TabStrip<TabButtonHelp> {
protected:
    // A lit tab is pale with a dark caption, an idle one dark with a pale caption.
    void paint(TabButtonHelp& tab, Color background, bool lit) override;
};

}  // namespace tw
