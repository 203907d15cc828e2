#include "barbers/BarberEvents.h"

namespace tw {
}  // namespace tw
