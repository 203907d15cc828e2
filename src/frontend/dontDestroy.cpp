/*
 * Lets the first instance claim the slot and survive scene loads, while a later one deactivates
 * and destroys itself before claiming anything.
 */
#include "frontend/dontDestroy.h"

#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace tw {

void dontDestroy::awake() {
    SceneObject& self = object();
    if (instance && instance != this) {
        self.setActive(false);
        self.scene().destroy(self);
        return;
    }
    claimSlot();
    self.dontDestroyOnLoad = true;
}

void dontDestroy::onDestroy() {
    releaseSlot();
}

}  // namespace tw
