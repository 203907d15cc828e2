#pragma once
// Squash-and-stretch bounce of a label with a yellow flash, and a short red flash for a
// refused action.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class TextLabel;
class UIImage;

class StrechTextOBJ : public Component {
public:
    float speed = 0.05f;
    Color BaseColor = Color::hex(0x2b2420);
    TextLabel* text = nullptr;
    UIImage* Button_img = nullptr;  // found on the same object; tinted by the red flash when there is no text

    void FirstBouc();
    // A timed routine: the caller starts it.
    Routine flashRed();

protected:
    void start() override;

private:
    void step(int n);
};

}  // namespace tw
