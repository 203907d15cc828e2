#pragma once
// One tab of the shop panel. It hears the pointer enter, leave and click, and passes them to
// its group; a click also tells the shop panel which page is open.
#include "platform/Component.h"
#include "shop/whichShop.h"

namespace tw {

class TabGroup;
class UIImage;

class TabButton : public Component {
public:
    TabGroup* tabGroup = nullptr;
    UIImage* background = nullptr;  // the button's own image, taken at start
    whichShop GetShop = whichShop::Shop;

    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerClick();

protected:
    void start() override;
};

}  // namespace tw
