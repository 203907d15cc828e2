// A barber station in the whole shop: how its barber is drawn among the customers, and a call
// whose customer never comes.
#include <gtest/gtest.h>

#include "barbers/BarberChar.h"
#include "customers/CustomerFixture.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

using namespace tw;
using tw::test::ShopFixture;

// The barber was drawn above every customer, so the legs of one leaving in front of him
// showed under him: barbers and customers share one order, where the lower is in front.
TEST(Station, TheBarberIsDrawnAmongTheCustomersByHeightOnScreen) {
    ShopFixture f;
    f.openDay();
    Barber& b = f.station(1);
    ASSERT_NE(b.barber, nullptr);
    ASSERT_TRUE(f.until([&] { return f.gm().TotalCustomersWaiting > 0; }, 30));
    Customerbehavior* c = f.customer(1);
    ASSERT_NE(c, nullptr);
    auto sameOrder = [&] {
        SortingGroup* barber = b.barber->SG;
        SortingGroup* customer = c->CustomerSortingOrder;
        return barber->sortingLayer == customer->sortingLayer && barber->orderInLayer == customer->orderInLayer &&
               barber->sortByY && customer->sortByY;
    };
    EXPECT_TRUE(sameOrder()) << "free chair";
    f.run("tap Barber[1].BTN_Barber\n");
    ASSERT_TRUE(f.until([&] { return b.BarStoolStates == barStoolStates::WaitingForBarber; }, 30));
    f.t.frames(1);
    EXPECT_TRUE(sameOrder()) << "customer in the chair";
}

// After 18h00 the called customer storming out in the very frame of the call once left the
// station waiting with its chair open for ever, and the day never closed.
TEST(Station, ACallNobodyAnswersAfterSixFreesTheStationAndTheDayCloses) {
    ShopFixture f;
    f.openDay();
    Barber& b = f.station(1);
    ASSERT_TRUE(f.until([&] { return f.gm().TotalCustomersWaiting == 1; }, 30));
    f.gm().Currenttime_val = 21;
    f.t.frames(1);
    ASSERT_EQ(f.gm().barState, BarSates::StopDay);
    Customerbehavior* c = f.customer(1);
    ASSERT_NE(c, nullptr);
    c->EmotionsXP = c->MaxEmotionLVl;
    f.run("tap Barber[1].BTN_Barber\n");
    f.t.frames(1);
    ASSERT_EQ(c->whatishedoing, Whatishedoing::StormOUT_WC);
    EXPECT_TRUE(f.until([&] { return f.gm().barState == BarSates::CloseDay; }, 30))
        << "station " << toString(b.BarStoolStates) << ", chair open " << b.isBarberChairopen << ", bank "
        << f.gm().bank;
    EXPECT_EQ(b.BarStoolStates, barStoolStates::NextActive);
    EXPECT_FALSE(b.isBarberChairopen);
    EXPECT_EQ(f.gm().bank, 0);
}
