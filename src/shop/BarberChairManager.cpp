/*
 * Maps the numbers 1 to 3 to the scene's stations and chairs; the static questions go through the
 * current instance and answer null or false when there is none.
 */
#include "shop/BarberChairManager.h"

#include "barbers/Barber.h"
#include "shop/BarberChair.h"

namespace tw {

Barber* BarberChairManager::station(int n) const {
    return n == 1 ? barber1Data : n == 2 ? barber2Data : n == 3 ? barber3Data : nullptr;
}

BarberChair* BarberChairManager::chair(int n) const {
    return n == 1 ? barberChair1Data : n == 2 ? barberChair2Data : n == 3 ? barberChair3Data : nullptr;
}

void BarberChairManager::ResetChairs() {
    for (BarberChair* c : {barberChair1Data, barberChair2Data, barberChair3Data})
        if (c) c->ResetBarberChair();
}

Barber* BarberChairManager::stationOf(int n) { return GET ? GET->station(n) : nullptr; }

// A chair that was never assigned counts as locked.
bool BarberChairManager::chairUnlocked(int n) {
    BarberChair* c = GET ? GET->chair(n) : nullptr;
    return c && c->isBarberChairUnlocked;
}

// Station 1 is visited without asking its chair; the others are asked at each call, so a chair
// just bought counts at once. Stations not assigned are skipped.
void BarberChairManager::forEachWorkingStation(const std::function<void(Barber&)>& f) {
    for (int n = 1; n <= 3; ++n)
        if (n == 1 || chairUnlocked(n))
            if (Barber* b = stationOf(n)) f(*b);
}

bool BarberChairManager::anyStationZoomedIn() {
    for (int n = 1; n <= 3; ++n)
        if (Barber* b = stationOf(n))
            if (b->isBarberZoomIN) return true;
    return false;
}

}  // namespace tw
