/*
 * Derives a hairstyle's unlock price and haircut cost from its UnlockReq, and swaps the customer's
 * hair picture for the finished or the wrong cut at one stage of the haircut.
 */
#include "barbers/HairCuts.h"

#include "barbers/Barber.h"
#include "customers/CustomerHairStyle.h"
#include "customers/Customerbehavior.h"
#include "platform/Sprite.h"
#include "shop/BarberChairManager.h"

namespace tw {

HairCuts* HairCuts::GET = nullptr;
cuttingMenu* cuttingMenu::GET = nullptr;

void HairStyle::CalCosts() {
    struct Row {
        int upTo, price, cost;
    };
    // Rows must stay in rising order, as the first match wins: UnlockReq 5 gives 500 and 75, 6
    // gives 750 and 105, and 26 passes them all to get 1750 and 175.
    static const Row kRows[] = {{2, 0, 68}, {5, 500, 75}, {10, 750, 105}, {15, 1000, 125}, {20, 1250, 140}, {25, 1500, 157}};
    for (auto& r : kRows)
        if (UnlockReq <= r.upTo) {
            UnlockPrice = r.price;
            HairCutCost = r.cost;
            return;
        }
    UnlockPrice = 1750;
    HairCutCost = 175;
}

void haircut_spriteChanger::ChangeSprites(int barberNumber, CustomerHairStyle& hs) {
    if (barberNumber < 1 || barberNumber > 3 || !BarberChairManager::GET || !hs.customer) return;
    Barber* b = BarberChairManager::GET->station(barberNumber);
    if (!b || !hs.BaseHair) return;
    // At any other stage the hair keeps its present picture.
    if (b->CuttingStage_val != b->secondLastStage_val) return;
    bool small = hs.customer->startHair == StartHair::Small;
    if (b->WrongHairCut) hs.BaseHair->sprite = small ? Wrong_small_spr : Wrong_medLarge_spr;
    else hs.BaseHair->sprite = small ? smallHair_spr : medLargeHair_spr;
}

}  // namespace tw
