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

    void ResetChar();
    void TurnLeft();
    void TurnRight();
    void AtWaitingChair();
    void AtBS1() { AtBarber(1); }
    void AtBS2() { AtBarber(2); }
    void AtBS3() { AtBarber(3); }
    void ResetWaitChair();
    void StormingOut();
    void LeaveWaitChair();
    void DestroyCustomer();
    void giveExp();
    void TipBarber(int barber);
    void Idle();
    void walk();
    void hairCutCompleted(int BS);
    void MovetoBarberChair();
    void HairCutPicker();
    void SelectStartHair(StartHair hair);
    void PPP();
    // Where the storm-out route starts: settles the queue and the chair for this customer.
    void StormOutStart();

protected:
    void update() override;

private:
    void AtBarber(int n);
    void Leave();
    void returnToPool();
    bool stormSettled_ = false;
};

}  // namespace tw
