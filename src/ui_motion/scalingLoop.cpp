/*
 * Sets up three ping-pong tweens in start(), all of the same duration so that swell, tilt and fade
 * turn back together.
 */
#include "ui_motion/scalingLoop.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace tw {

void scalingLoop::start() {
    auto& tweens = Engine::get().tweens();
    tweens.scale(object(), Large_size, speed).setLoopPingPong();
    tweens.rotate(object(), -5, speed).setLoopPingPong();
    tweens.alpha(object(), 0.85f, speed).setLoopPingPong();
}

}  // namespace tw
