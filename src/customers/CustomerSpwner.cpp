#include "customers/CustomerSpwner.h"

namespace tw {
CustomerSpwner* CustomerSpwner::GET = nullptr;
}  // namespace tw
