// The whole shop paused: walking customers, their patience, the clock and the spawner all stand
// still until the day goes on.
#include <gtest/gtest.h>

#include "customers/CustomerFixture.h"
#include "platform/SceneObject.h"

using namespace tw;
using tw::test::ShopFixture;

// Snapshots a running shop with at least two customers once the pause has taken hold, compares it
// after a long wait, then resumes to prove the clock was only held.
TEST(PausedShop, CustomersClockAndSpawnerStandStill) {
    ShopFixture f;
    f.unlockWaitChairs(3);
    f.openDay();
    ASSERT_TRUE(f.until([&] { return f.customers().size() >= 2; }, 60));
    // Time stops only once the pause panel has faded in, so the half second must pass before the
    // snapshot.
    f.run("wait 1\ntap inGamePausePanel.BTN_Pause\nwait 0.5\n");
    ASSERT_EQ(f.t.engine.time().timeScale, 0);
    struct Seen {
        Customerbehavior* c;
        Vec3 at;
        float patience;
    };
    std::vector<Seen> before;
    for (auto* c : f.customers()) before.push_back({c, c->object().worldPosition(), c->EmotionsXP});
    int clock = f.gm().Currenttime_val;
    int spawned = f.gm().TodaysTotalCustomer;
    // A clock step takes ten seconds, so a running clock would move about four times here.
    f.t.seconds(40);
    for (auto& s : before) {
        Vec3 now = s.c->object().worldPosition();
        EXPECT_EQ(now.x, s.at.x);
        EXPECT_EQ(now.y, s.at.y);
        EXPECT_EQ(s.c->EmotionsXP, s.patience);
    }
    EXPECT_EQ(f.gm().Currenttime_val, clock);
    EXPECT_EQ(f.gm().TodaysTotalCustomer, spawned);
    f.run("tap inGamePausePanel.BTN_UnPause\nwait 40\n");
    EXPECT_GT(f.gm().Currenttime_val, clock);
}
