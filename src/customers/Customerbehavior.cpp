/*
 * Runs one customer's visit as a state machine held in whatishedoing: walk to a waiting chair,
 * wait, get called to a barber chair, have the cut, and leave, or storm out. ResetChar() begins
 * the visit, update() advances it, and CustomerMovement calls back on arrival to switch the state.
 * Customers are served in the order of their numbers: the one whose CustomerOrderNumber equals
 * GM->nextCustomer may take a free station, so whoever leaves the queue has to move that number on
 * or have his own passed over. The visit ends in returnToPool().
 */
#include "customers/Customerbehavior.h"

#include <algorithm>
#include <vector>

#include "audio/SoundEffectsManager.h"
#include "barbers/AutomaticCutter.h"
#include "barbers/Barber.h"
#include "barbers/BarberChar.h"
#include "barbers/objectPool.h"
#include "customers/CustomerEmotions.h"
#include "customers/CustomerEvents.h"
#include "customers/CustomerHairStyle.h"
#include "customers/CustomerMovement.h"
#include "customers/CustomerSpwner.h"
#include "customers/customerCreator.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "daycycle/playerLVL.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "shop/BarberChairManager.h"
#include "shop/HairStyleCata.h"
#include "ui_motion/PersonPose.h"

namespace tw {

const char* toString(Whatishedoing w) {
    switch (w) {
        case Whatishedoing::Spwnd: return "Spwnd";
        case Whatishedoing::MoveTowardsChair: return "MoveTowardsChair";
        case Whatishedoing::Waiting: return "Waiting";
        case Whatishedoing::moveToBarber1: return "moveToBarber1";
        case Whatishedoing::WaitingAtBarber: return "WaitingAtBarber";
        case Whatishedoing::moveToBarber2: return "moveToBarber2";
        case Whatishedoing::moveToBarber3: return "moveToBarber3";
        case Whatishedoing::busy: return "busy";
        case Whatishedoing::done: return "done";
        case Whatishedoing::StormOUT_WC: return "StormOUT_WC";
        case Whatishedoing::hairCutComplete: return "hairCutComplete";
    }
    return "?";
}

// Starts a new visit on an object that may have served before, so what the last visit left in the
// chair numbers, patience and storm flag is cleared first. createChar() has to come before
// HairCutPicker(), which asks Creator for the start hair's sprite.
void Customerbehavior::ResetChar() {
    whichWaitchair = 0;
    whichBarberchair = 0;
    CustomerOrderNumber = 0;
    EmotionsXP = 0;
    GM = GameManager::GET;
    customerMovement = object().getComponent<CustomerMovement>();
    emotions = object().getComponent<CustomerEmotions>();
    customerHairStyle = object().getComponent<CustomerHairStyle>();
    CustomerSortingOrder = object().getComponent<SortingGroup>();
    Creator = object().getComponentInChildren<customerCreator>(true);
    stormSettled_ = false;
    if (customerMovement) customerMovement->StartUP();
    if (Creator) Creator->createChar();

    // Reserve a waiting chair: one of the free ones, each as likely. The spawner only spawns
    // when one is free; should none be, the customer leaves at once and its number is passed
    // over, so the queue cannot wait for it.
    auto* spawner = CustomerSpwner::GET;
    std::vector<int> freeChairs;
    for (int n = 1; n <= 5; ++n)
        if (spawner && spawner->isWaitChairOpen(n)) freeChairs.push_back(n);
    if (freeChairs.empty()) {
        // CustomerOrderNumber is still 0 here, so the number has to come from the shared counter.
        // Returning now also skips the TotalCustomersLeft increment, so there is nothing to undo.
        if (GM) GM->passOver(GameManager::currentCustomer);
        returnToPool();
        return;
    }
    // The upper bound is excluded: with chairs 2, 4 and 5 free the draw is 0 to 2, and a 1 picks
    // chair 4.
    whichWaitchair = freeChairs[static_cast<size_t>(Engine::get().random().range(0, static_cast<int>(freeChairs.size())))];
    // Taken from this moment, not on arrival, so a customer spawned during the walk cannot pick
    // the same chair.
    spawner->setWaitChairOpen(whichWaitchair, false);

    TurnLeft();
    if (CustomerSortingOrder) CustomerSortingOrder->orderInLayer = BarberChar::kPeopleOrder;
    if (customerMovement) customerMovement->moveSpeed = 6;
    whatishedoing = Whatishedoing::MoveTowardsChair;
    EmotionsLVL = Emotion::Lvl4;
    CustomerOrderNumber = GameManager::currentCustomer;
    if (GM) GM->TotalCustomersLeft += 1;
    HairCutPicker();
    if (cape_OBJ) cape_OBJ->setActive(false);
    if (emotions) emotions->blinkTimer = 6.5f;
}

namespace {

// Which route each state walks, one row per state. The storm-out walk is driven by the
// customer's mood, so it walks here without a route of its own.
enum class Route { None, ToWaitChair, ToStation, ToExit };

struct StateRoute {
    Whatishedoing state;
    Route route;
    int station;  // the station walked to, for ToStation
    bool walks;   // the walking animation plays in this state
};

const StateRoute kStateRoutes[] = {
    {Whatishedoing::Spwnd, Route::None, 0, false},
    {Whatishedoing::MoveTowardsChair, Route::ToWaitChair, 0, true},
    {Whatishedoing::Waiting, Route::None, 0, false},
    {Whatishedoing::moveToBarber1, Route::ToStation, 1, true},
    {Whatishedoing::WaitingAtBarber, Route::None, 0, false},
    {Whatishedoing::moveToBarber2, Route::ToStation, 2, true},
    {Whatishedoing::moveToBarber3, Route::ToStation, 3, true},
    {Whatishedoing::busy, Route::None, 0, false},
    {Whatishedoing::done, Route::ToExit, 0, true},
    {Whatishedoing::StormOUT_WC, Route::None, 0, true},
    {Whatishedoing::hairCutComplete, Route::None, 0, false},
};

// A state without a row falls back to the first one: no route and no walking animation.
const StateRoute& routeOf(Whatishedoing state) {
    for (const StateRoute& r : kStateRoutes)
        if (r.state == state) return r;
    return kStateRoutes[0];
}

}  // namespace

// The mood goes first because it can end the visit, then the walk and the call to a station. The
// activeSelf() checks stop the rest of the frame from running for a customer who has already been
// returned.
void Customerbehavior::update() {
    if (!GM) GM = GameManager::GET;
    if (!GM) return;
    if (emotions) emotions->Emotions();
    if (!object().activeSelf()) return;  // the storm-out route may have ended the visit
    // The walk to the waiting chair steps first, so that a customer sitting down this frame
    // can be called to a station in the same frame.
    if (routeOf(whatishedoing).route == Route::ToWaitChair) followRoute();
    MovetoBarberChair();
    if (routeOf(whatishedoing).route != Route::ToWaitChair) followRoute();
    if (!object().activeSelf()) return;
    EmotionsXP = std::clamp(EmotionsXP, 0.0f, 99999.0f);
    // Worked out after the mood and the walk, so code they call sees the value from the previous
    // update.
    isNextCustomer = CustomerOrderNumber == GM->nextCustomer;
    if (GM->barState == BarSates::Barbershop_Upgrade) {
        returnToPool();
        return;
    }
    if (Engine::get().keyDown("Up")) EmotionsXP = static_cast<float>(Engine::get().random().range(150, 750));
}

// Takes the lowest-numbered open station once this customer's number is up. If none is open
// nothing changes, and the next frame tries again.
void Customerbehavior::MovetoBarberChair() {
    if (!GM || CustomerOrderNumber != GM->nextCustomer) return;
    for (int n = 1; n <= 3; ++n) {
        Barber* b = BarberChairManager::stationOf(n);
        if (!b || !b->isBarberChairopen) continue;
        // Closed at the call, not on arrival, so no other customer is sent to this station during
        // the walk.
        b->isBarberChairopen = false;
        if (customerMovement) customerMovement->waypointIndex = 0;
        whatishedoing = n == 1 ? Whatishedoing::moveToBarber1 : n == 2 ? Whatishedoing::moveToBarber2
                                                                        : Whatishedoing::moveToBarber3;
        // Moving the queue on at once lets the following customer take another open station
        // without waiting for this one to sit down.
        GM->nextCustomer += 1;
        whichBarberchair = n;
        // Has to follow the state change, since walk() looks up whether the current state is a
        // walking one.
        walk();
        return;
    }
}

// A positive x scale faces left and a negative one right. Using the absolute value sets the
// direction instead of flipping it, so routes can repeat the call every frame.
void Customerbehavior::TurnLeft() {
    facingRight = false;
    auto& s = object().transform.localScale;
    s.x = std::abs(s.x);
}

void Customerbehavior::TurnRight() {
    facingRight = true;
    auto& s = object().transform.localScale;
    s.x = -std::abs(s.x);
}

// The index goes back to 0 here because the next route, to a station or storming out, starts from
// its first waypoint.
void Customerbehavior::AtWaitingChair() {
    TurnLeft();
    whatishedoing = Whatishedoing::Waiting;
    if (GM) GM->TotalCustomersWaiting += 1;
    if (customerMovement) customerMovement->waypointIndex = 0;
    if (auto* ev = CustomerEvents::current) ev->onStormingOut.subscribe(this, &Customerbehavior::StormingOut);
    Idle();
}

// Seats the customer at station n and hands the request over. The waiting chair is given back only
// now, so it stays reserved during the walk across. If the station is not found, the customer
// remains seated in WaitingAtBarber.
void Customerbehavior::AtBarber(int n) {
    Barber* b = BarberChairManager::stationOf(n);
    playSfx("ding_sfx");
    whatishedoing = Whatishedoing::WaitingAtBarber;
    ResetWaitChair();
    if (customerMovement) customerMovement->waypointIndex = 0;
    if (cape_OBJ) cape_OBJ->setActive(true);
    if (auto* ev = CustomerEvents::current)
        ev->onCompleteHairCut.subscribe(this, &Customerbehavior::hairCutCompleted);
    Idle();
    if (customerHairStyle) customerHairStyle->HairStyleRequsts();
    if (!b) return;
    // Stored before getHairCutPrice() is called, so that the price can be worked out for this
    // customer's request.
    b->CustomerRequest = customerReq;
    b->BarStoolStates = barStoolStates::WaitingForBarber;
    b->getHairCutPrice();
    whatishedoing = b->StartCut ? Whatishedoing::busy : Whatishedoing::WaitingAtBarber;
    b->isBarberBusy = true;
    if (b->automaticCutter) {
        // The cutter receives the start hair counted one higher than the enum value, whereas
        // HairStyleRequsts() passes the enum value unchanged.
        b->automaticCutter->CustomerStartHair = static_cast<int>(startHair) + 1;
        if (GameDifficulty::GET && GameDifficulty::GET->gameMode == 1) b->automaticCutter->Automatic();
    }
}

// Frees the waiting chair, and for a next-in-line customer who storms out also moves the queue on.
// If customer 7 storms out while nextCustomer is 7, the waiting count drops by one and
// nextCustomer becomes 8. Called from AtBarber() the state is WaitingAtBarber, so only the chair
// is released.
void Customerbehavior::ResetWaitChair() {
    if (isNextCustomer && whatishedoing == Whatishedoing::StormOUT_WC && GM) {
        GM->TotalCustomersWaiting -= 1;
        GM->nextCustomer += 1;
    }
    if (whichWaitchair >= 1 && whichWaitchair <= 5 && CustomerSpwner::GET)
        CustomerSpwner::GET->setWaitChairOpen(whichWaitchair, true);
}

// The storm-out routes repeat this every frame until the first waypoint is reached. stormSettled_
// makes the accounting happen once: without it the waiting count would keep falling, and the chair
// could be marked free again after a new customer had reserved it.
void Customerbehavior::StormOutStart() {
    if (GM && GM->nextCustomer == CustomerOrderNumber) {
        ResetWaitChair();
        stormSettled_ = true;
    } else if (!stormSettled_ && GM) {
        // Not the next in line: give its chair back, stop counting it as waiting, and let the
        // queue pass over its number when it comes up, so nobody after it is left uncalled.
        stormSettled_ = true;
        GM->TotalCustomersWaiting -= 1;
        GM->passOver(CustomerOrderNumber);
        if (whichWaitchair >= 1 && whichWaitchair <= 5 && CustomerSpwner::GET)
            CustomerSpwner::GET->setWaitChairOpen(whichWaitchair, true);
    }
    TurnLeft();
    StormingOut();
}

void Customerbehavior::StormingOut() {
    if (auto* ev = CustomerEvents::current) ev->onStormingOut.unsubscribe(this, &Customerbehavior::StormingOut);
    walk();
}

void Customerbehavior::LeaveWaitChair() { returnToPool(); }

// Every subscribed customer hears of every finished cut, so the chair number decides whose it was.
void Customerbehavior::hairCutCompleted(int BS) {
    if (BS == whichBarberchair) Leave();
}

// The exit route starts at its first waypoint because AtBarber() already set the index to 0. The
// state must be done before walk() is called, or no walking animation starts.
void Customerbehavior::Leave() {
    whatishedoing = Whatishedoing::done;
    if (cape_OBJ) cape_OBJ->setActive(false);
    walk();
}

// whichBarberchair keeps its value until the next ResetChar(), so without unsubscribing, the next
// cut finished at this chair would also reach the customer who has left.
void Customerbehavior::DestroyCustomer() {
    returnToPool();
    if (GM) GM->TotalCustomersLeft -= 1;
    if (auto* ev = CustomerEvents::current)
        ev->onCompleteHairCut.unsubscribe(this, &Customerbehavior::hairCutCompleted);
}

void Customerbehavior::giveExp() {
    struct Reward {
        float exp, grade, factor;
        bool tip;
    };
    static const Reward kRewards[4] = {{5, 0, 0.33f, false}, {13, 0.33f, 0.66f, false},
                                       {23, 0.66f, 0.83f, false}, {45, 1, 1, true}};
    // The mood's numeric value is the row, so the enum and this table must keep the same order and
    // the same four entries. The third row, for example, gives 23 experience, 0.66 to the day's
    // grade and a factor of 0.83; only the last row also tips.
    const Reward& r = kRewards[static_cast<int>(EmotionsLVL)];
    if (playerLVL::GET) playerLVL::GET->addExp(r.exp);
    if (GM) GM->addDayGrade(r.grade);
    customerExpVal = r.factor;
    if (r.tip) TipBarber(whichBarberchair);
}

void Customerbehavior::TipBarber(int barber) {
    if (barber < 1 || barber > 3) return;
    if (Barber* b = BarberChairManager::stationOf(barber)) b->RecieveTip();
}

// whichBarberchair is set as soon as the customer is called, so the state is checked as well: a
// customer in Waiting gets the waiting seat.
void Customerbehavior::Idle() {
    // Seated on the chair just reached: a barber chair's seat or a waiting chair's.
    if (auto* pose = object().getComponent<PersonPose>())
        pose->idlePose = whichBarberchair != 0 && whatishedoing != Whatishedoing::Waiting ? "sit_barber" : "sit_waiting";
    if (Animation) Animation->setTrigger("idle");
}

void Customerbehavior::walk() {
    if (routeOf(whatishedoing).walks && Animation) Animation->setTrigger("walk");
}

// Moves one frame along the current state's route. The waiting chair number is still needed after
// leaving that chair, because the route to a station is named by both chairs.
void Customerbehavior::followRoute() {
    if (!customerMovement) return;
    const StateRoute& r = routeOf(whatishedoing);
    switch (r.route) {
        case Route::ToWaitChair: customerMovement->Move_WC(whichWaitchair); break;
        case Route::ToStation: customerMovement->Move_WC_to_BarStool(whichWaitchair, r.station); break;
        case Route::ToExit: customerMovement->Move_BarStool_to_exit(whichBarberchair); break;
        case Route::None: break;
    }
}

// Longer start hair comes with player level. Below 10 it is always small; from 10 to 19 draws 0 to
// 2 give small and 3 or 4 medium; from 20 on 0 and 1 give small, 2 and 3 medium, and 4 large.
// Without a playerLVL the level counts as 1.
void Customerbehavior::HairCutPicker() {
    int level = playerLVL::GET ? playerLVL::GET->PlayerLVL_val : 1;
    auto& rnd = Engine::get().random();
    StartHair hair = StartHair::Small;
    if (level >= 20) {
        int r = rnd.range(0, 5);
        hair = r == 4 ? StartHair::Large : (r == 2 || r == 3) ? StartHair::Medium : StartHair::Small;
    } else if (level >= 10) {
        int r = rnd.range(0, 5);
        hair = (r == 3 || r == 4) ? StartHair::Medium : StartHair::Small;
    }
    SelectStartHair(hair);
    PPP();
}

void Customerbehavior::SelectStartHair(StartHair hair) {
    startHair = hair;
    if (BaseHair && Creator) BaseHair->sprite = Creator->startHairSprite(hair);
}

void Customerbehavior::PPP() {
    // A hairstyle from an open slot of the catalogue, every slot as likely.
    RandomNumber = 0;
    customerReq = HairStyleCata::GET ? HairStyleCata::GET->drawRequest(RandomNumber) : 0;
}

// A customer without a pool is only switched off. Callers may go on using the object afterwards,
// as DestroyCustomer() does.
void Customerbehavior::returnToPool() {
    if (pool) {
        pool->ReturnObject(object());
    } else {
        object().setActive(false);
    }
}

}  // namespace tw
