#pragma once
// The age panel's slider label: the chosen age as a whole number. The arrow keys move the
// slider a year at a time, as the mouse and touch move it directly.
#include <string>

#include "platform/Component.h"

namespace tw {

class Slider;
class TextLabel;

class AgeSelection : public Component {
public:
    TextLabel* Age = nullptr;
    Slider* slider = nullptr;  // the slider whose value the label shows

    // Bound to the slider's value-changed notification.
    void SetText(float value);
    // value x 100 made whole, a value exactly halfway going to the even neighbour.
    static int ageFor(float value);

protected:
    void update() override;
};

}  // namespace tw
