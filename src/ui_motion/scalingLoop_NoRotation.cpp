/*
 * Leaves the whole loop to a single ping-pong scale tween set up in start().
 */
#include "ui_motion/scalingLoop_NoRotation.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace tw {

void scalingLoop_NoRotation::start() {
    Engine::get().tweens().scale(object(), Large_size, speed).setLoopPingPong();
}

}  // namespace tw
