// Many headless days with random barber calls, finished haircuts and storm-outs, checked every
// frame: the counters stay in range, every customer is in the pool or on a route, and the
// queue never stalls while a chair is open and customers wait. TW_SOAK_DAYS sets the count.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "CustomerFixture.h"
#include "customers/CustomerMovement.h"

using namespace tw;
using tw::test::ShopFixture;

TEST(CustomerSoak, DaysOfRandomCallsAndStormOutsKeepTheBookkeepingSound) {
    int days = 200;
    if (const char* env = std::getenv("TW_SOAK_DAYS")) days = std::max(1, std::atoi(env));
    ShopFixture f;
    Random rnd(1234);
    long frames = 0, served = 0, stormed = 0, spawned = 0;
    for (int day = 0; day < days; ++day) {
        f.unlockWaitChairs(rnd.range(1, 6));
        for (int n = 2; n <= 3; ++n) BarberChairManager::GET->chair(n)->isBarberChairUnlocked = rnd.range(0, 2) == 1;
        f.openDay();
        std::map<int, double> serviceEnds;  // station -> game time the haircut finishes
        int stalledFrames = 0;
        int lastNumber = 0;
        for (long i = 0; i < 60L * 400; ++i) {
            double now = f.t.engine.time().time;
            // The player now and then calls the next customer to a free, unlocked chair: one
            // that nobody is walking to, sitting on or leaving (as the barber button allows).
            if (rnd.range(0, 90) == 0) {
                int n = rnd.range(1, 4);
                Barber& b = f.station(n);
                bool unlocked = BarberChairManager::GET->chair(n)->isBarberChairUnlocked;
                bool taken = false;
                for (auto* c : f.customers()) taken |= c->whichBarberchair == n;
                if (unlocked && !taken && !b.isBarberChairopen && f.gm().TotalCustomersWaiting > 0)
                    b.isBarberChairopen = true;
            }
            // Seated customers are served after a while.
            for (int n = 1; n <= 3; ++n) {
                Barber& b = f.station(n);
                if (b.isBarberBusy && !serviceEnds.count(n)) serviceEnds[n] = now + rnd.range(3.0f, 20.0f);
                if (serviceEnds.count(n) && now >= serviceEnds[n]) {
                    serviceEnds.erase(n);
                    CustomerEvents::current->CompleteHairCut(n);
                    ++served;
                }
            }
            // Now and then a waiting customer loses patience at once.
            if (rnd.range(0, 400) == 0)
                for (auto* c : f.customers())
                    if (c->whatishedoing == Whatishedoing::Waiting) {
                        c->EmotionsXP = c->MaxEmotionLVl;
                        break;
                    }

            f.t.frames(1);
            ++frames;
            GameManager& gm = f.gm();
            ASSERT_GE(gm.TotalCustomersWaiting, 0) << "day " << day;
            ASSERT_LE(gm.TotalCustomersWaiting, 90);
            ASSERT_GE(gm.TotalCustomersLeft, 0);
            ASSERT_LE(gm.TotalCustomersLeft, 90);
            ASSERT_GE(gm.bank, 0);
            auto customers = f.customers();
            bool someoneWaits = false, headPresent = false;
            for (auto* c : customers) {
                ASSERT_NE(c->whatishedoing, Whatishedoing::Spwnd) << "a customer out of the pool on no route";
                ASSERT_GE(c->whichWaitchair, 1);
                ASSERT_LE(c->whichWaitchair, 5);
                if (c->whatishedoing == Whatishedoing::Waiting) someoneWaits = true;
                if (c->CustomerOrderNumber == gm.nextCustomer &&
                    (c->whatishedoing == Whatishedoing::Waiting || c->whatishedoing == Whatishedoing::MoveTowardsChair))
                    headPresent = true;
                if (c->CustomerOrderNumber > lastNumber) {
                    lastNumber = c->CustomerOrderNumber;
                    ++spawned;
                }
            }
            bool chairOpen = f.station(1).isBarberChairopen || f.station(2).isBarberChairopen ||
                             f.station(3).isBarberChairopen;
            // A chair is open and someone waits, but the one whose turn it is is nowhere: the
            // queue is stuck (a frame of delay is allowed for a number being passed over).
            stalledFrames = chairOpen && someoneWaits && !headPresent ? stalledFrames + 1 : 0;
            ASSERT_LT(stalledFrames, 3) << "the queue stalled at number " << gm.nextCustomer << " on day " << day;
            if (gm.barState == BarSates::CloseDay) break;
        }
        if (f.gm().barState != BarSates::CloseDay) {
            for (auto* c : f.customers())
                ADD_FAILURE() << "left inside: number " << c->CustomerOrderNumber << " "
                              << toString(c->whatishedoing) << " wait chair " << c->whichWaitchair
                              << " barber chair " << c->whichBarberchair << " xp " << c->EmotionsXP;
        }
        ASSERT_EQ(f.gm().barState, BarSates::CloseDay)
            << "day " << day << " never closed; inside " << f.gm().TotalCustomersLeft << ", bank " << f.gm().bank;
        stormed += f.gm().TodaysTotalCustomer;
        f.run("wait 0.5\ntap GameManager.BTN_Report_Close\nwait 0.6\n");
        ASSERT_TRUE(f.customers().empty());
    }
    stormed -= served;
    RecordProperty("frames", static_cast<int>(frames));
    EXPECT_GT(served, days);        // the days were busy: haircuts finished...
    EXPECT_GT(stormed, days / 2);   // ...and customers ran out of patience too
    EXPECT_GT(spawned, 5L * days);
}
