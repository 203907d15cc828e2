#include "daycycle/Grade.h"

namespace tw {
Grade* Grade::GET = nullptr;
}  // namespace tw
