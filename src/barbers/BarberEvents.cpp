#include "barbers/BarberEvents.h"

namespace tw {
BarberEvents* BarberEvents::be = nullptr;
}  // namespace tw
