#pragma once
// Builds people from the rig in assets/data/people_rig.json: a customer template for the
// customer pool.
#include "platform/Scene.h"

namespace tw {

class SceneData;
struct CustomerRoutesHolder;

// The template of a pooled customer; `routes` must outlive the scene.
Scene::Template customerTemplate(const SceneData& rig, float worldScale, const void* routes);

}  // namespace tw
