// Customers: spawned from a pool at the spawn point beside the door, walking the routes laid out
// in data/routes.json.
#include "barbers/objectPool.h"
#include "customers/CustomerSpwner.h"
#include "platform/Scene.h"
#include "scenes/PersonRig.h"
#include "scenes/RouteTable.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {
namespace {

// Fills the table with the spawn point and with one list of world-space waypoints for each route
// that CustomerMovement::allRoutes() names. The code's list drives the loop, so a route in the
// data file under another name is not read.
void loadRoutes(ShopBuild& b, RouteTable& table) {
    SceneData data = SceneData::load("data/routes.json");
    table.spawnPoint = b.world(data.at("spawnPoint").vec3());
    SceneData routes = data.at("routes");
    for (auto& info : CustomerMovement::allRoutes()) {
        SceneData r = routes.at(info.name);
        std::vector<Vec3> points;
        for (size_t i = 0; i < r.size(); ++i) points.push_back(b.world(r.at(i).vec3()));
        // The arrival number is also the least number of waypoints: with arrival 3, two points
        // fail and three pass.
        if (static_cast<int>(points.size()) < info.arrival)
            r.fail("needs at least " + std::to_string(info.arrival) + " waypoints");
        table.routes[info.name] = std::move(points);
    }
}

}  // namespace

// The routes are loaded first because the spawn point object below takes its position from the
// table. b.gm, b.rig and b.shop must be filled in beforehand.
void buildCustomers(ShopBuild& b) {
    auto& table = b.scene.createObject("CustomerRoutes").addComponent<RouteTable>();
    loadRoutes(b, table);
    b.routes = &table;
    SceneObject& spawnerObj = b.scene.createObject("CustomerSpwner");
    auto& spawner = spawnerObj.addComponent<CustomerSpwner>();
    SceneData sp = b.shop.at("spawner");
    spawner.spawnTime = sp.number("spawnTime");
    spawner.spawnDelay = sp.number("spawnDelay");
    spawner.GM = b.gm;
    SceneObject& spawnAt = b.scene.createObject("CustomerSpwnPoint", &spawnerObj);
    spawnAt.transform.localPosition = table.spawnPoint;
    spawner.CustomerSpwnPoint = &spawnAt;
    auto& customerPool = b.scene.createObject("CustomerPool").addComponent<objectPool>();
    // The template receives the address of the table's route map, so the map has to stay in place
    // after this function returns.
    customerPool.objectToPool = customerTemplate(b.rig, b.worldScale, &table.routes);
    customerPool.copyName = "Customer";
    customerPool.startAmount = sp.at("poolStartAmount").integer();
    spawner.theCustomerPool = &customerPool;
}

}  // namespace tw
