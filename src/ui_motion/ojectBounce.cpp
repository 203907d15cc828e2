#include "ui_motion/ojectBounce.h"

#include "ui_motion/TWcolors.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

void ojectBounce::FirstBouc() {
    Engine::get().tweens().cancelAll(object());
    step(1);
}

void ojectBounce::step(int n) {
    Vec3 to = n == 1 ? secondBounce : n < 4 ? thridBounce : Vec3{1, 1, 1};
    Ease e = n % 2 == 1 ? Ease::OutCirc : Ease::InCirc;
    if (Text) {
        if (n < 4)
            Text->color = Engine::get().random().range(1, 3) == 1 ? TWcolors::white_color : TWcolors::Yellow1_color;
        else
            Text->color = BaseColor;
    }
    auto t = Engine::get().tweens().scale(object(), to, speed).setEase(e);
    if (n < 4) t.setOnComplete([this, n] { step(n + 1); });
}

}  // namespace tw
