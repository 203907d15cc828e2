#pragma once
// A customer's state machine: where it goes, and the shop's queue and seat bookkeeping.
#include "platform/Component.h"
#include "platform/LiveList.h"

namespace tw {

class GameManager;
class CustomerMovement;
class CustomerEmotions;
class CustomerHairStyle;
class customerCreator;
class SortingGroup;
class SpriteRenderer;
class SceneObject;
class Animator;
class objectPool;

enum class Whatishedoing : int {
    Spwnd = 0,
    MoveTowardsChair = 1,
    Waiting = 2,
    moveToBarber1 = 3,
    WaitingAtBarber = 4,
    moveToBarber2 = 5,
    moveToBarber3 = 6,
    busy = 7,
    done = 8,
    StormOUT_WC = 9,
    hairCutComplete = 10,
};
const char* toString(Whatishedoing w);

enum class Emotion : int { Lvl1 = 0, Lvl2 = 1, Lvl3 = 2, Lvl4 = 3 };
enum class StartHair : int { Small = 0, Medium = 1, Large = 2 };

class Customerbehavior : public Component {
public:
    // The chair sensors and the stations look customers up every frame.
    static constexpr bool kLiveListed = true;
    LiveEntry<Customerbehavior> liveEntry{this};

    int RandomNumber = 0;
    float customerExpVal = 0;
    float MaxEmotionLVl = 850;
    Whatishedoing whatishedoing = Whatishedoing::Spwnd;
    Emotion EmotionsLVL = Emotion::Lvl4;
    StartHair startHair = StartHair::Small;
    int customerReq = 0;
    int whichWaitchair = 0;
    int whichBarberchair = 0;
    int CustomerOrderNumber = 0;
    bool isNextCustomer = false;
    float EmotionsXP = 0;
    GameManager* GM = nullptr;
    CustomerEmotions* emotions = nullptr;
    CustomerMovement* customerMovement = nullptr;
    CustomerHairStyle* customerHairStyle = nullptr;
    customerCreator* Creator = nullptr;
    SceneObject* cape_OBJ = nullptr;
    SortingGroup* CustomerSortingOrder = nullptr;
    SpriteRenderer* BaseHair = nullptr;
    Animator* Animation = nullptr;
    objectPool* pool = nullptr;  // the pool this customer returns to
    bool facingRight = false;

    // Readies a customer taken from the pool: clears its state, dresses it and reserves a waiting chair.
    void ResetChar();
    void TurnLeft();
    void TurnRight();
    // Arrived at the waiting chair: counts as waiting and listens for the storm-out call.
    void AtWaitingChair();
    // Arrived at barber chair 1, 2 or 3.
    void AtBS1() { AtBarber(1); }
    void AtBS2() { AtBarber(2); }
    void AtBS3() { AtBarber(3); }
    // Frees this customer's waiting chair (and its queue number if it stormed out first in line).
    void ResetWaitChair();
    // Stops listening for the storm-out call and walks off.
    void StormingOut();
    // End of the storm-out route: back to the pool.
    void LeaveWaitChair();
    // End of the leaving route: back to the pool, one fewer customer in the shop.
    void DestroyCustomer();
    // Pays the player experience and the day grade for this customer's mood; the happiest tip.
    void giveExp();
    // Gives a tip to the barber at station 1, 2 or 3.
    void TipBarber(int barber);
    // Sits down on the chair just reached.
    void Idle();
    // Walks, when the customer's state has him walking.
    void walk();
    // A station finished a haircut: this customer leaves if it was sitting there.
    void hairCutCompleted(int BS);
    // When this customer's number is next, walks to the first open station.
    void MovetoBarberChair();
    // Picks the starting hair length (longer hair comes with higher levels) and the request.
    void HairCutPicker();
    // Sets the starting hair length and its picture.
    void SelectStartHair(StartHair hair);
    // Draws the hairstyle this customer asks for from the catalogue's open slots.
    void PPP();
    // Where the storm-out route starts: settles the queue and the chair for this customer.
    void StormOutStart();

protected:
    void update() override;

private:
    void AtBarber(int n);
    // Steps the route the current state walks, if any.
    void followRoute();
    void Leave();
    void returnToPool();
    bool stormSettled_ = false;
};

}  // namespace tw
