#include "frontend/dontDestroy.h"

#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace tw {

dontDestroy* dontDestroy::instance = nullptr;

void dontDestroy::awake() {
    SceneObject& self = object();
    if (instance && instance != this) {
        self.setActive(false);
        self.scene().destroy(self);
        return;
    }
    instance = this;
    self.dontDestroyOnLoad = true;
}

void dontDestroy::onDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace tw
