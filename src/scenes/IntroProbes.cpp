/*
 * Unregisters each listed probe from the engine when the component is destroyed.
 */
#include "scenes/IntroProbes.h"

#include "platform/Engine.h"

namespace tw {

void IntroProbes::onDestroy() {
    for (const char* name : kNames) Engine::get().removeDumpProvider(name);
}

}  // namespace tw
