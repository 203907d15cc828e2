#include "shop/BarberChairManager.h"

namespace tw {

BarberChairManager* BarberChairManager::GET = nullptr;

Barber* BarberChairManager::station(int n) const {
    return n == 1 ? barber1Data : n == 2 ? barber2Data : n == 3 ? barber3Data : nullptr;
}

BarberChair* BarberChairManager::chair(int n) const {
    return n == 1 ? barberChair1Data : n == 2 ? barberChair2Data : n == 3 ? barberChair3Data : nullptr;
}

}  // namespace tw
