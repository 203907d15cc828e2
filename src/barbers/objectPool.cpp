/*
 * Keeps inactive copies in a queue, filled at start and refilled by returns; an empty queue makes
 * spawning create another copy, so the pool grows on demand.
 */
#include "barbers/objectPool.h"

#include <algorithm>

#include "platform/SceneObject.h"

namespace tw {

void objectPool::start() {
    for (int i = 0; i < startAmount; ++i) {
        SceneObject& o = makeCopy();
        o.setActive(false);
        thePool.push_back(&o);
    }
}

SceneObject& objectPool::makeCopy() {
    // Counted before naming, so the names start at 1: "copy1", then "copy2" with the default
    // copyName.
    ++made_;
    return scene().instantiate(objectToPool, copyName + std::to_string(made_), &object());
}

SceneObject& objectPool::SpawnObject(Vec3 position, float rotation) {
    SceneObject* o = nullptr;
    if (!thePool.empty()) {
        o = thePool.front();
        thePool.pop_front();
    } else {
        o = &makeCopy();
    }
    o->transform.localPosition = position;
    o->transform.localRotation = rotation;
    o->setActive(true);
    return *o;
}

void objectPool::ReturnObject(SceneObject& obj) {
    // Returning twice must not put one object in the pool twice.
    if (std::find(thePool.begin(), thePool.end(), &obj) == thePool.end()) thePool.push_back(&obj);
    obj.setActive(false);
}

}  // namespace tw
