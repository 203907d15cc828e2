#include "customers/CustomerEvents.h"

namespace tw {
}  // namespace tw
