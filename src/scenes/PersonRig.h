#pragma once
// Builds people from the rig in assets/data/people_rig.json: a customer template for the
// customer pool.
#include <string>

#include "customers/CustomerMovement.h"
#include "platform/Scene.h"

namespace tw {

class SceneData;

// The template of a pooled customer; `routes` must outlive the customers it makes.
Scene::Template customerTemplate(const SceneData& rig, float worldScale, const CustomerRoutes* routes);
// The template of a barber character of the rig's "barbers" section.
Scene::Template barberTemplate(const SceneData& rig, float worldScale, const std::string& name, int barberId);

}  // namespace tw
