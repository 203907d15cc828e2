#pragma once
// The customers' routes of a scene, scaled to its world. The scene owns them through this
// component, and every pooled customer walks them for as long as the scene lives.
#include "customers/CustomerMovement.h"
#include "platform/Component.h"

namespace tw {

class RouteTable : public Component {
public:
    CustomerRoutes routes;
    Vec3 spawnPoint{};  // where customers appear, beside the door
};

}  // namespace tw
