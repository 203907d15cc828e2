#include "daycycle/GameEvents.h"

namespace tw {

}  // namespace tw
