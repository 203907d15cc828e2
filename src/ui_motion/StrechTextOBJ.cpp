#include "ui_motion/StrechTextOBJ.h"

#include "ui_motion/TWcolors.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

void StrechTextOBJ::start() {
    speed = 0.05f;
    if (!text) text = object().getComponent<TextLabel>();
    if (!Button_img) Button_img = object().getComponent<UIImage>();
}

void StrechTextOBJ::FirstBouc() {
    Engine::get().tweens().cancelAll(object());
    step(1);
}

void StrechTextOBJ::step(int n) {
    static const Vec3 kScales[4] = {{1.2f, 0.7f, 1}, {1, 1, 1}, {0.7f, 1.2f, 1}, {1, 1, 1}};
    static const Ease kEases[4] = {Ease::OutCirc, Ease::InCirc, Ease::OutCirc, Ease::InCirc};
    if (text) {
        if (n < 4) {
            text->color = Engine::get().random().range(1, 3) == 1 ? TWcolors::Yellow1_color
                                                                  : TWcolors::Yellow2_color;
        } else {
            text->color = BaseColor;
        }
    }
    auto t = Engine::get().tweens().scale(object(), kScales[n - 1], speed).setEase(kEases[n - 1]);
    if (n < 4) t.setOnComplete([this, n] { step(n + 1); });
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
