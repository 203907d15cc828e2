#include "customers/CustomerEvents.h"

namespace tw {
CustomerEvents* CustomerEvents::current = nullptr;
}  // namespace tw
