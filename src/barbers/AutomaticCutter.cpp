/*
 * Starts a cutting step without the player: the order found for the customer's hair and request
 * sets the step up, then the station is marked as cutting and busy.
 */
#include "barbers/AutomaticCutter.h"

#include "barbers/Barber.h"
#include "barbers/CutOrder.h"
#include "barbers/tools.h"
#include "platform/SceneObject.h"

namespace tw {

void AutomaticCutter::awake() {
    barber = object().getComponent<Barber>();
    toolsData = tools::GET;
}

void AutomaticCutter::Automatic() {
    if (!barber) barber = object().getComponent<Barber>();
    if (!toolsData) toolsData = tools::GET;
    if (!barber) return;
    barber->CutTime_val = 0;
    // Sizes 1 to 3 become 0 to 2 for the lookup; size 0 picks no order.
    if (CustomerStartHair >= 1 && CustomerStartHair <= 3)
        if (CutOrder* order = CutOrder::find(CutOrder::orderFor(CustomerStartHair - 1, barber->CustomerRequest)))
            order->AutoCutter(*barber, toolsData);
    barber->StartCut = true;
    barber->setBarberAnimation(1);
    barber->BarStoolStates = barStoolStates::Busy;
}

}  // namespace tw
