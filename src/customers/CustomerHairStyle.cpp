/*
 * Looks up the cutting order that matches the customer's start hair and request, and lets the
 * requested style redraw the hair during the cut.
 */
#include "customers/CustomerHairStyle.h"

#include "barbers/CutOrder.h"
#include "barbers/HairCuts.h"
#include "barbers/haircut_spriteChanger.h"
#include "customers/Customerbehavior.h"
#include "daycycle/GameManager.h"

namespace tw {

void CustomerHairStyle::start() { GM = GameManager::GET; }

void CustomerHairStyle::HairStyleRequsts() {
    if (!customer) return;
    // Of the three selectors for this start hair, the one whose requests hold the customer's.
    std::string name = CutOrder::orderFor(static_cast<int>(customer->startHair), customer->customerReq);
    if (CutOrder* order = CutOrder::find(name)) order->HairCutProcess(customer->whichBarberchair);
}

// Runs every frame from update(), so it returns early while whichBarberchair is 0, meaning no
// barber chair has been assigned yet.
void CustomerHairStyle::HaircutSpriteChanger() {
    if (!customer || customer->whichBarberchair == 0 || !HairCuts::GET) return;
    HairStyle* style = HairCuts::GET->style(customer->customerReq);
    if (style && style->changer) style->changer->ChangeSprites(customer->whichBarberchair, *this);
}

}  // namespace tw
