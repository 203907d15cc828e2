#include "persistence/Saves.h"

namespace tw {
Saves* Saves::sv = nullptr;
}  // namespace tw
