/*
 * Takes barbers from the pool of their character number and seats them at a chair; numbers out of
 * range and unset pools are ignored.
 */
#include "barbers/barberPool.h"

#include "barbers/Barber.h"
#include "barbers/BarberChar.h"
#include "barbers/objectPool.h"
#include "platform/SceneObject.h"

namespace tw {

void barberPool::SpwnBarber(int wb, int wbc, Barber* ws) {
    if (wb < 0 || wb >= static_cast<int>(pool.size()) || !pool[static_cast<size_t>(wb)]) return;
    if (wbc < 0 || wbc > 2) return;
    SceneObject& o = pool[static_cast<size_t>(wb)]->SpawnObject(Barber_pos[static_cast<size_t>(wbc)], 0);
    BarberChar* c = o.getComponentInChildren<BarberChar>(true);
    if (!c) return;
    // The station is assigned before LoadBarber, so loading can already rely on it.
    c->workStation = ws;
    c->LoadBarber(wbc);
}

void barberPool::RemoveBarber(int wb, SceneObject& obj) {
    if (wb < 0 || wb >= static_cast<int>(pool.size()) || !pool[static_cast<size_t>(wb)]) return;
    pool[static_cast<size_t>(wb)]->ReturnObject(obj);
}

}  // namespace tw
