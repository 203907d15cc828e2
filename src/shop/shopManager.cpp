#include "shop/shopManager.h"

namespace tw {

shopManager* shopManager::GET = nullptr;

}  // namespace tw
