// The queue and seat bookkeeping of customers, on the real shop scene.
#include <gtest/gtest.h>

#include "CustomerFixture.h"

using namespace tw;
using tw::test::ShopFixture;

namespace {
// A null customer counts as not in the state, so a failed lookup fails the check instead of
// crashing.
bool is(Customerbehavior* c, Whatishedoing w) { return c && c->whatishedoing == w; }
}  // namespace

TEST(CustomerQueue, ACustomerCalledWhileWalkingInNeverCountsAsWaiting) {
    ShopFixture f;
    f.unlockWaitChairs(5);
    f.openDay();
    ASSERT_TRUE(f.until([&] { return f.customer(1) != nullptr; }, 5));
    Customerbehavior* c = f.customer(1);
    EXPECT_EQ(c->whatishedoing, Whatishedoing::MoveTowardsChair);
    int chair = c->whichWaitchair;
    // Raising the flag directly makes the call without the barber button, while customer 1 is
    // still walking in.
    f.station(2).isBarberChairopen = true;
    // One frame is enough for the customer to change route, the turn to pass to number 2 and the
    // flag to drop.
    f.t.frames(1);
    EXPECT_EQ(c->whatishedoing, Whatishedoing::moveToBarber2);
    EXPECT_EQ(f.gm().nextCustomer, 2);
    EXPECT_FALSE(f.station(2).isBarberChairopen);
    EXPECT_FALSE(CustomerSpwner::GET->isWaitChairOpen(chair));  // still reserved on the way
    // The count is checked at every poll, since a brief rise on the way would be gone again by
    // arrival.
    ASSERT_TRUE(f.until([&] {
        EXPECT_EQ(f.gm().TotalCustomersWaiting, 0);
        return is(c, Whatishedoing::WaitingAtBarber);
    }, 30));
    EXPECT_EQ(c->whichBarberchair, 2);
    EXPECT_TRUE(CustomerSpwner::GET->isWaitChairOpen(chair));  // freed on arrival
    EXPECT_TRUE(f.station(2).isBarberBusy);
    EXPECT_EQ(f.station(2).BarStoolStates, barStoolStates::WaitingForBarber);
}

TEST(CustomerQueue, StormingOutSettlesTheChairTheCountAndTheQueue) {
    struct Case {
        const char* what;
        int stormer;  // queue number that storms out; customer 1 is the next in line
    };
    // Each case gets a fresh shop, so queue numbers start from 1 both times.
    for (Case c : {Case{"the next customer", 1}, Case{"a customer behind the next", 2}}) {
        SCOPED_TRACE(c.what);
        ShopFixture f;
        f.unlockWaitChairs(5);
        f.openDay();
        // Three customers seated.
        ASSERT_TRUE(f.until([&] { return f.gm().TotalCustomersWaiting == 3; }, 60));
        Customerbehavior* leaving = f.customer(c.stormer);
        ASSERT_TRUE(is(leaving, Whatishedoing::Waiting));
        int chair = leaving->whichWaitchair;
        // Experience at its maximum makes a seated customer storm out without waiting for patience
        // to run down.
        leaving->EmotionsXP = leaving->MaxEmotionLVl;
        f.t.frames(3);
        EXPECT_EQ(leaving->whatishedoing, Whatishedoing::StormOUT_WC);
        EXPECT_EQ(f.gm().TotalCustomersWaiting, 2);
        EXPECT_TRUE(CustomerSpwner::GET->isWaitChairOpen(chair));
        // Two calls: the two remaining customers come, in order, and nobody is left waiting
        // for a number that will never come.
        std::vector<int> called;
        // Call 0 opens station 1 and call 1 opens station 2. If number 1 stormed out, the turn
        // must skip it and bring 2 and 3; if number 2 did, the calls bring 1 and then 3.
        for (int call = 0; call < 2; ++call) {
            f.station(call + 1).isBarberChairopen = true;
            // The flag drops once a customer takes the call, so waiting for it keeps the two calls
            // from overlapping.
            ASSERT_TRUE(f.until([&] { return !f.station(call + 1).isBarberChairopen; }, 5)) << "call " << call;
            for (auto* cu : f.customers())
                if (cu->whichBarberchair == call + 1) called.push_back(cu->CustomerOrderNumber);
        }
        std::vector<int> expected;
        for (int n = 1; n <= 3; ++n)
            if (n != c.stormer) expected.push_back(n);
        EXPECT_EQ(called, expected);
    }
}

TEST(CustomerQueue, CustomersAreCalledInSpawnOrderAndTakeTheLowestOpenChair) {
    ShopFixture f;
    f.unlockWaitChairs(5);
    f.openDay();
    ASSERT_TRUE(f.until([&] { return f.gm().TotalCustomersWaiting == 4; }, 80));
    // Chair 3 is opened before chair 2, so the result shows that the chair number decides and not
    // the order of opening.
    f.station(3).isBarberChairopen = true;
    f.station(2).isBarberChairopen = true;
    // One customer is sent per frame: number 1 goes to chair 2 now, number 2 to chair 3 on the
    // next frame, and number 3 keeps 0, meaning no barber chair.
    f.t.frames(1);
    EXPECT_EQ(f.customer(1)->whichBarberchair, 2);  // the lower-numbered open chair first
    f.t.frames(1);
    EXPECT_EQ(f.customer(2)->whichBarberchair, 3);
    EXPECT_EQ(f.customer(3)->whichBarberchair, 0);
    EXPECT_EQ(f.gm().nextCustomer, 3);
}

TEST(CustomerQueue, EnteringTheUpgradeShopReturnsEveryCustomer) {
    ShopFixture f;
    f.unlockWaitChairs(5);
    f.openDay();
    // Counts customers in any state, so some may still be walking to a reserved chair when the day
    // is abandoned.
    ASSERT_TRUE(f.until([&] { return f.customers().size() >= 3; }, 60));
    f.run("tap inGamePausePanel.BTN_Pause\nwait 0.5\ntap GameManager.BTN_StopDay\nwait 0.5\ntap GameManager.CloseTheShop\n");
    f.t.frames(2);
    EXPECT_TRUE(f.customers().empty());
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(CustomerSpwner::GET->isWaitChairOpen(n));
    // The next day starts afresh: numbers from 1 again.
    f.run("wait 1\ntap MainMenu.BTN_StartGame\n");
    ASSERT_TRUE(f.until([&] { return !f.customers().empty(); }, 5));
    EXPECT_EQ(f.customers().front()->CustomerOrderNumber, 1);
}

TEST(CustomerQueue, WithOneWaitingChairOneCustomerAtATimeHoldsIt) {
    ShopFixture f;
    f.unlockWaitChairs(1);
    f.openDay();
    int most = 0;
    // The condition never holds, so until serves as a sampler here: it runs the full 100 seconds,
    // looks at every frame, and its result is ignored.
    f.until([&] {
        int holding = 0;
        // One who storms out has already given up the chair and may still be walking out as the
        // next comes in, so that customer isn't counted as holding it.
        for (auto* c : f.customers())
            if (c->whichBarberchair == 0 && c->whatishedoing != Whatishedoing::StormOUT_WC) ++holding;
        most = std::max(most, holding);
        return false;
    }, 100);
    // Exactly 1 rules out both a shared chair, which would give 2, and a shop nobody entered,
    // which would give 0.
    EXPECT_EQ(most, 1);
    EXPECT_GE(f.gm().TodaysTotalCustomer, 2);  // the first stormed out and another came
}
