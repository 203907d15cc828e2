#include "shop/shopManager.h"

namespace tw {


}  // namespace tw
