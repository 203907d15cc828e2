#include "customers/getCustomer.h"

#include "barbers/Barber.h"
#include "customers/Customerbehavior.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace tw {

void getCustomer::update() {
    if (!barber) return;
    Vec3 seat = object().worldPosition();
    for (auto* c : scene().findObjectsOfType<Customerbehavior>()) {
        if (c->whichBarberchair != barber->whichBarber) continue;
        Vec3 d = c->object().worldPosition() - seat;
        d.z = 0;
        if (d.length() <= radius) customer = c;
    }
}

}  // namespace tw
