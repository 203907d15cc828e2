#include "barbers/cuttingMenu.h"

#include <string>

#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"
#include "ui_motion/TWcolors.h"

namespace tw {

void cuttingMenu::showRequest(const std::string& name, int price, int stepsDone, int steps) {
    if (requestName_TMP && shownName_ != &name) {
        requestName_TMP->text = name;
        shownName_ = &name;
    }
    if (requestPrice_TMP && shownPrice_ != price) {
        requestPrice_TMP->text = std::to_string(price);
        shownPrice_ = price;
    }
    if (shownDone_ == stepsDone && shownSteps_ == steps) return;
    shownDone_ = stepsDone;
    shownSteps_ = steps;
    // Done steps in teal, the next one in brass, the rest pale; dots past the last step hidden.
    for (size_t i = 0; i < stepDots.size(); ++i) {
        UIImage* dot = stepDots[i];
        int n = static_cast<int>(i);
        dot->object().setActive(n < steps);
        dot->color = n < stepsDone ? TWcolors::Teal_color : n == stepsDone ? TWcolors::Brass_color : TWcolors::Cream_color;
    }
}

}  // namespace tw
