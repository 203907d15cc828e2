#pragma once
// A pool of copies of one template: spawning reuses the first returned copy (first in, first
// out) or makes a new one under the pool's object; returning deactivates the copy.
#include <deque>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace tw {

class objectPool : public Component {
public:
    Scene::Template objectToPool;
    std::string copyName = "copy";
    std::deque<SceneObject*> thePool;
    int startAmount = 0;

    SceneObject& SpawnObject(Vec3 position, float rotation);
    void ReturnObject(SceneObject& objectToReturn);
    int made() const { return made_; }

protected:
    void start() override;

private:
    SceneObject& makeCopy();
    int made_ = 0;
};

}  // namespace tw
