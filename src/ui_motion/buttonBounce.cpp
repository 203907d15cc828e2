/*
 * Plays four scale steps through one BounceChain; the E key and FirstBouc() differ only in the
 * first scale they pass to bounce().
 */
#include "ui_motion/buttonBounce.h"

#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/EKey.h"

namespace tw {

void buttonBounce::start() {
    if (!Button_img) Button_img = object().getComponent<UIImage>();
}

void buttonBounce::update() {
    if (eKeyDown()) bounce(fristBounce);
}

void buttonBounce::FirstBouc() { bounce(secondBounce); }

void buttonBounce::bounce(Vec3 first) {
    bounce_.play(object(), {first, thridBounce, thridBounce, lastBounce}, speed);
}

}  // namespace tw
