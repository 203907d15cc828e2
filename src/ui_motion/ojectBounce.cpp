/*
 * Sends the E key and FirstBouc() through one bounce(), which ends at scale 1 and hands the chain
 * Text and BaseColor for the white flash.
 */
#include "ui_motion/ojectBounce.h"

#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/EKey.h"

namespace tw {

void ojectBounce::start() {
    if (!Button_img) Button_img = object().getComponent<UIImage>();
}

void ojectBounce::update() {
    if (eKeyDown()) bounce(fristBounce);
}

void ojectBounce::FirstBouc() { bounce(secondBounce); }

void ojectBounce::bounce(Vec3 first) {
    bounce_.play(object(), {first, thridBounce, thridBounce, Vec3{1, 1, 1}}, speed, BounceChain::Flash::White, Text,
                 BaseColor);
}

}  // namespace tw
