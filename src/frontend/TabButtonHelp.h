#pragma once
// One tab of the help panel. It hears the pointer enter, leave and click and passes them to
// its group.
#include "platform/Component.h"

namespace tw {

class TabGroupHelp;
class TextLabel;
class UIImage;

class TabButtonHelp : public Component {
public:
    TabGroupHelp* tabGroup = nullptr;
    UIImage* background = nullptr;  // the button's own image, taken when it starts
    TextLabel* text = nullptr;      // its caption

    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerClick();

protected:
    void start() override;
};

}  // namespace tw
