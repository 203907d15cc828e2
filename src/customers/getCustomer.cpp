#include "customers/getCustomer.h"

#include "barbers/Barber.h"
#include "customers/Customerbehavior.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace tw {

void getCustomer::update() {
    if (!barber) return;
    Vec3 seat = object().worldPosition();
    // Of several in reach, the one made last takes the seat, as a walk over the scene would find.
    Customerbehavior* found = nullptr;
    for (auto* c : LiveList<Customerbehavior>::all()) {
        if (c->whichBarberchair != barber->whichBarber || !scene().isFound(*c)) continue;
        Vec3 d = c->object().worldPosition() - seat;
        d.z = 0;
        if (d.length() <= radius && (!found || c->object().id() > found->object().id())) found = c;
    }
    if (found) customer = found;
}

}  // namespace tw
