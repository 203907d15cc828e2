// The waiting chairs and the barber stations: chairs with one picture per level, under a holder
// shown while the chair is unlocked, and on each barber chair the sensor that notices a seated customer.
#include "barbers/AutomaticCutter.h"
#include "barbers/Barber.h"
#include "customers/getCustomer.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "shop/BarberChairManager.h"
#include "shop/WaitChair.h"

namespace tw {
namespace {

// Makes the manager and its five chairs and records the manager in b.waitChairs, which the chairs
// page of the shop needs later.
void buildWaitChairs(ShopBuild& b) {
    auto& waitChairs = b.scene.createObject("WaitChairManager").addComponent<WaitChairManager>();
    b.waitChairs = &waitChairs;
    SceneData wcData = b.shop.at("waitChairs");
    for (int n = 1; n <= 5; ++n) {
        Vec2 p = wcData.at("positions").at(static_cast<size_t>(n - 1)).vec2();
        SceneObject& wcObj = b.scene.createObject("WaitChair" + std::to_string(n));
        auto& wc = wcObj.addComponent<WaitChair>();
        wc.whichChair = static_cast<float>(n);
        // whichChair is set before the save slots are named, and the barber chairs keep the same
        // order.
        wc.NameSaveSlots();
        // Only the first chair starts unlocked.
        wc.isWaitChairUnlocked = n == 1;
        // The level pictures hang under the unlocked holder; a locked chair shows neither.
        wc.WaitChairUnlocked_obj = &b.scene.createObject("Unlocked", &wcObj);
        wc.WaitChairLocked_obj = &b.scene.createObject("Locked", &wcObj);
        for (int l = 0; l < 4; ++l) {
            auto& sr = b.addSprite("WaitChair" + std::to_string(n) + "_LVL" + std::to_string(l + 1),
                                   wcData.at("sprites").at(static_cast<size_t>(l)).string(), "Default",
                                   wcData.at("order").integer(), {p.x, p.y, 0}, {0.5f, 0});
            // Every level picture starts switched off, so after the build no level is shown until
            // the chair picks one. Slot l holds level l + 1.
            sr.object().setParent(wc.WaitChairUnlocked_obj);
            sr.object().setActive(false);
            wc.LVl_chair_obj[static_cast<size_t>(l)] = &sr.object();
        }
        waitChairs.waitChairData[static_cast<size_t>(n - 1)] = &wc;
    }
}

// Puts the barber, its automatic cutter and its chair on one object, then links them to each other
// and to the manager. b.chairs must be set before the call.
void buildBarberStation(ShopBuild& b, int n) {
    BarberChairManager& chairs = *b.chairs;
    SceneData bcData = b.shop.at("barberChairs");
    Vec2 p = bcData.at("positions").at(static_cast<size_t>(n - 1)).vec2();
    SceneObject& st = b.scene.createObject("BarberStation" + std::to_string(n));
    auto& barber = st.addComponent<Barber>();
    barber.whichBarber = n;
    barber.automaticCutter = &st.addComponent<AutomaticCutter>();
    auto& c = st.addComponent<BarberChair>();
    c.whichChair = static_cast<float>(n);
    // The same station is counted in two ways. For station 2, whichBarber, whichChair and
    // whichBarberChar are 2, while Chair_id and whichBarberChair are 1.
    c.Chair_id = n - 1;
    c.NameSaveSlots();
    c.isBarberChairUnlocked = n == 1;
    c.BarberChairUnlocked_obj = &b.scene.createObject("Unlocked", &st);
    c.BarberChairLocked_obj = &b.scene.createObject("Locked", &st);
    for (int l = 0; l < 4; ++l) {
        auto& sr = b.addSprite("BarberChair" + std::to_string(n) + "_LVL" + std::to_string(l + 1),
                               bcData.at("sprites").at(static_cast<size_t>(l)).string(), "Default",
                               bcData.at("order").integer(), {p.x, p.y, 0}, {0.5f, 0});
        sr.object().setParent(c.BarberChairUnlocked_obj);
        sr.object().setActive(false);
        c.LVl_chair_obj[static_cast<size_t>(l)] = &sr.object();
    }
    SceneObject& seat = b.scene.createObject("Seat" + std::to_string(n), &st);
    // The position comes from the data in layout units and is converted by b.world; the sensor's
    // radius is scaled to match. A radius of 50 at a world scale of 0.01 becomes 0.5.
    seat.transform.localPosition = b.world({p.x, p.y, 0});
    auto& sensor = seat.addComponent<getCustomer>();
    sensor.barber = &barber;
    sensor.radius = bcData.number("sensorRadius") * b.worldScale;
    // The station knows its own chair, its number and who sits down in it.
    barber.barberChair = &c;
    barber.whichBarberChair = n - 1;
    barber.whichBarberChar = n;
    barber.chairIsTouching = &sensor;
    (n == 1 ? chairs.barber1Data : n == 2 ? chairs.barber2Data : chairs.barber3Data) = &barber;
    (n == 1 ? chairs.barberChair1Data : n == 2 ? chairs.barberChair2Data : chairs.barberChair3Data) = &c;
}

}  // namespace

void buildStations(ShopBuild& b) {
    buildWaitChairs(b);
    // The manager has to exist before the loop, because each station stores its barber and chair
    // in it.
    b.chairs = &b.scene.createObject("BarberChairManager").addComponent<BarberChairManager>();
    for (int n = 1; n <= 3; ++n) buildBarberStation(b, n);
}

}  // namespace tw
