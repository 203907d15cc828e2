/*
 * Starts the shared bounce on this object and offers a red flash as a coroutine, which tints the
 * label or, without one, the image. Both are timed by speed.
 */
#include "ui_motion/StrechTextOBJ.h"

#include "ui_motion/TWcolors.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

void StrechTextOBJ::start() {
    // Replaces any speed set before start; a later change takes effect from the next bounce.
    speed = 0.05f;
    if (!text) text = object().getComponent<TextLabel>();
    if (!Button_img) Button_img = object().getComponent<UIImage>();
}

void StrechTextOBJ::FirstBouc() {
    bounce_.play(object(), kRows, speed, BounceChain::Flash::Yellow, text, BaseColor);
}

Routine StrechTextOBJ::flashRed() {
    Color red = Engine::get().random().range(1, 3) == 1 ? TWcolors::Red1_color : TWcolors::Red2_color;
    if (text) text->color = red;
    else if (Button_img) Button_img->color = red;
    co_await WaitSeconds{speed};
    if (text) text->color = BaseColor;
    else if (Button_img) Button_img->color = Color::white();
}

}  // namespace tw
