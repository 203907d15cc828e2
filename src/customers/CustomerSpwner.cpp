/*
 * Keeps the free or taken flag of the five waiting chairs and runs the repeating timer that spawns
 * customers. StartUP() sets the flags and the timer, each tick takes a customer from the pool and
 * lets ResetChar() reserve a chair, and update() picks the interval from the grade and cancels the
 * timer when the day ends.
 */
#include "customers/CustomerSpwner.h"

#include "barbers/objectPool.h"
#include "customers/Customerbehavior.h"
#include "daycycle/GameManager.h"
#include "daycycle/Grade.h"
#include "platform/SceneObject.h"
#include "shop/WaitChair.h"

namespace tw {


bool CustomerSpwner::isWaitChairOpen(int n) const {
    switch (n) {
        case 1: return isWaitChair1open;
        case 2: return isWaitChair2open;
        case 3: return isWaitChair3open;
        case 4: return isWaitChair4open;
        case 5: return isWaitChair5open;
        default: return false;
    }
}

void CustomerSpwner::setWaitChairOpen(int n, bool open) {
    switch (n) {
        case 1: isWaitChair1open = open; break;
        case 2: isWaitChair2open = open; break;
        case 3: isWaitChair3open = open; break;
        case 4: isWaitChair4open = open; break;
        case 5: isWaitChair5open = open; break;
        default: break;
    }
}

// A chair that is locked or cannot be found counts as taken, so without a WaitChairManager nobody
// is spawned.
void CustomerSpwner::StartUP() {
    for (int n = 1; n <= 5; ++n) {
        WaitChair* c = WaitChairManager::GET ? WaitChairManager::GET->chair(n) : nullptr;
        setWaitChairOpen(n, c && c->isWaitChairUnlocked);
    }
    cancelInvoke("SpwnCustomer");  // one schedule a day, however the day was started
    invokeRepeating("SpwnCustomer", spawnTime, spawnDelay, [this] { SpwnCustomer(); });
}

void CustomerSpwner::SpwnCustomer() {
    bool anyFree = false;
    for (int n = 1; n <= 5; ++n) anyFree |= isWaitChairOpen(n);
    if (!anyFree || !theCustomerPool) return;
    if (!GM) GM = GameManager::GET;
    // Must be raised before ResetChar() runs, which reads it as the new customer's place in the
    // queue.
    GameManager::currentCustomer += 1;
    if (GM) GM->TodaysTotalCustomer += 1;
    Vec3 at = CustomerSpwnPoint ? CustomerSpwnPoint->worldPosition() : object().worldPosition();
    SceneObject& c = theCustomerPool->SpawnObject(at, object().transform.localRotation);
    if (auto* b = c.getComponent<Customerbehavior>()) {
        // Set before ResetChar(), which may send the customer straight back to the pool.
        b->pool = theCustomerPool;
        b->ResetChar();
    }
}

void CustomerSpwner::StopSpwner() { cancelInvoke("SpwnCustomer"); }

void CustomerSpwner::ResetChairs() {
    for (int n = 1; n <= 5; ++n) setWaitChairOpen(n, true);
}

void CustomerSpwner::update() {
    if (!GM) GM = GameManager::GET;
    if (!GM) return;
    if (GM->barState == BarSates::StartDay && Grade::GET) {
        // The bands meet without gaps: 69.5 gives 10 and 70 gives 6. A grade above 100 matches
        // none and leaves spawnDelay unchanged.
        float g = Grade::GET->storeGrade_val;
        if (g >= 80 && g <= 100) spawnDelay = 3;
        else if (g >= 70 && g < 80) spawnDelay = 6;
        else if (g >= 60 && g < 70) spawnDelay = 10;
        else if (g >= 50 && g < 60) spawnDelay = 15;
        else if (g >= 40 && g < 50) spawnDelay = 21;
        else if (g < 40) spawnDelay = 28;
    }
    if (GM->barState == BarSates::StopDay || GM->barState == BarSates::CloseDay) cancelInvoke("SpwnCustomer");
}

}  // namespace tw
