/*
 * Recomputes the order from the followed sprite instead of accumulating it: followed order 10 with
 * `amount` -1 gives 9, however many frames pass.
 */
#include "customers/obj_sortingOrder.h"

#include "customers/Customerbehavior.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

namespace tw {

void obj_sortingOrder::start() {
    customerbehaviorData = object().getComponentInParent<Customerbehavior>();
    spriteRenderer = object().getComponent<SpriteRenderer>();
}

void obj_sortingOrder::update() {
    if (spriteRenderer && CusSpriteRenderer) spriteRenderer->orderInLayer = CusSpriteRenderer->orderInLayer + amount;
}

}  // namespace tw
