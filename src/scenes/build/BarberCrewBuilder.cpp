// The barbers: one pool per character, each standing beside its chair.
#include "barbers/barberPool.h"
#include "barbers/objectPool.h"
#include "platform/Scene.h"
#include "scenes/PersonRig.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {

// Gives a barberPool three objectPools, each holding a template built from the person rig and set
// to start with one copy, then works out the standing places from the chair positions in the shop
// data, shifted sideways by barberOffsetX.
void buildBarberCrew(ShopBuild& b) {
    auto& barbers = b.scene.createObject("barberPool").addComponent<barberPool>();
    // Ids run from 1 to 3, so four entries are made and entry 0 stays null; Barber_pos below
    // counts from 0.
    barbers.pool.assign(4, nullptr);
    const char* barberNames[3] = {"Arthur", "Lerato", "Edwil"};
    for (int id = 1; id <= 3; ++id) {
        auto& pool = b.scene.createObject(std::string("Pool") + barberNames[id - 1]).addComponent<objectPool>();
        pool.objectToPool = barberTemplate(b.rig, b.worldScale, barberNames[id - 1], id);
        pool.copyName = barberNames[id - 1];
        pool.startAmount = 1;
        barbers.pool[static_cast<size_t>(id)] = &pool;
    }
    SceneData bcData = b.shop.at("barberChairs");
    for (size_t i = 0; i < 3; ++i) {
        Vec2 seat = bcData.at("positions").at(i).vec2();
        barbers.Barber_pos[i] = b.world({seat.x + bcData.number("barberOffsetX"), seat.y, 0});
    }
}

}  // namespace tw
