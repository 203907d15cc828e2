#pragma once
// Squash-and-stretch bounce of a label with a yellow flash, and a short red flash for a
// refused action.
#include "platform/Component.h"
#include "platform/Math.h"
#include "ui_motion/BounceChain.h"
#include "ui_motion/TWcolors.h"

namespace tw {

class TextLabel;
class UIImage;

class StrechTextOBJ : public Component {
public:
    UIImage* Button_img = nullptr;  // found on the same object; tinted by the red flash when there is no text
    float speed = 0.05f;
    Color BaseColor = TWcolors::Ink_color;  // the text's own colour, back after a flash
    TextLabel* text = nullptr;

    // The four rows of the bounce; `RotateBTN` plays the same rows without colours.
    static constexpr BounceChain::Rows kRows{{{1.2f, 0.7f, 1}, {1, 1, 1}, {0.7f, 1.2f, 1}, {1, 1, 1}}};

    // Plays the squash-and-stretch bounce once, flashing the text yellow.
    void FirstBouc();
    // A timed routine: the caller starts it.
    Routine flashRed();

protected:
    void start() override;

private:
    BounceChain bounce_;
};

}  // namespace tw
