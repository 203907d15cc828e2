#pragma once
// The tab strip of the shop panel: colours its buttons idle, hovered or selected, and shows
// exactly the page of the selected one.
#include "platform/TabStrip.h"
#include "shop/TabButton.h"

namespace tw {

class TabGroup : public TabStrip<TabButton> {};

}  // namespace tw
