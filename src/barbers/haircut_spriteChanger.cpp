/*
 * Picks one of four hair pictures from two questions: was the cut wrong, and did the customer
 * start with small hair.
 */
#include "barbers/haircut_spriteChanger.h"

#include "barbers/Barber.h"
#include "customers/CustomerHairStyle.h"
#include "customers/Customerbehavior.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "shop/BarberChairManager.h"

namespace tw {

void haircut_spriteChanger::ChangeSprites(int barberNumber, CustomerHairStyle& hs) {
    if (barberNumber < 1 || barberNumber > 3 || !BarberChairManager::GET || !hs.customer) return;
    Barber* b = BarberChairManager::GET->station(barberNumber);
    if (!b || !hs.BaseHair) return;
    // Matches one stage exactly, so a call at an earlier or later stage leaves the hair as it is.
    if (b->CuttingStage_val != b->secondLastStage_val) return;
    bool small = hs.customer->startHair == StartHair::Small;
    if (b->WrongHairCut) hs.BaseHair->sprite = small ? Wrong_small_spr : Wrong_medLarge_spr;
    else hs.BaseHair->sprite = small ? smallHair_spr : medLargeHair_spr;
}

}  // namespace tw
