// Automatic mode in the whole shop: the barber cuts by himself, each step as long as its tool.
#include <gtest/gtest.h>

#include "customers/CustomerFixture.h"
#include "daycycle/GameDifficulty.h"
#include "platform/SceneObject.h"

using namespace tw;
using tw::test::ShopFixture;

// In a run where the tool buttons were never shown, every automatic step once took 0 s and
// the haircut was done a second after the customer sat down.
TEST(AutomaticMode, StepsTakeTheirToolsTimeWhenTheButtonsWereNeverShown) {
    ShopFixture f;
    GameDifficulty::GET->gameMode = 1;
    f.openDay();
    ASSERT_FALSE(f.gm().cuttingMenu_obj->activeSelf());
    Barber& b = f.station(1);
    ASSERT_TRUE(f.until([&] { return f.gm().TotalCustomersWaiting > 0; }, 30));
    f.run("tap Barber[1].BTN_Barber\n");
    ASSERT_TRUE(f.until([&] { return b.StartCut; }, 30));
    // The first step of a small head is the comb, 4 s at level 1.
    EXPECT_EQ(b.whichBarberToolActive, "HairComb");
    EXPECT_FLOAT_EQ(b.CompleteCutTime_val, 4);
    f.t.seconds(3);
    EXPECT_EQ(b.CuttingStage_val, 0);
    EXPECT_EQ(b.BarStoolStates, barStoolStates::Busy);
    // Comb, clipper and brush: 4 + 10 + 3 s, then the one-second finish.
    ASSERT_TRUE(f.until([&] { return b.BarStoolStates == barStoolStates::Done; }, 20));
    EXPECT_EQ(b.CuttingStage_val, 3);
}
