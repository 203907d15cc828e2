/*
 * Defines the instance pointers, null until a component awakes, and shows the wallet amount as a
 * rounded whole number.
 */
#include "daycycle/PlayerProgress.h"

#include <cmath>

#include "platform/Ui.h"

namespace tw {

ZAR* ZAR::z = nullptr;
PlayerDays* PlayerDays::GET = nullptr;
playerLVL* playerLVL::GET = nullptr;

void ZAR::UpdateUI(float amount) {
    if (!Zar_TMP) return;
    Zar_TMP->text = std::to_string(static_cast<long long>(std::llround(amount)));
}

}  // namespace tw
