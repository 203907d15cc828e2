#include "daycycle/GameEvents.h"

namespace tw {

GameEvents* GameEvents::current = nullptr;

}  // namespace tw
