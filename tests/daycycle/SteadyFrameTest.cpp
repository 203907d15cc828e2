// A running day's frames, updated and drawn: once the shop and its first customers have been
// seen, a frame where nothing new comes on screen and nothing is heard allocates nothing.
#include <gtest/gtest.h>

#include <string>

#include "AllocationCount.h"
#include "TestEngine.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "scenes/ShopScene.h"

using namespace tw;

TEST(SteadyFrames, ADaysFramesAllocateNothingBetweenWhatHappensInThem) {
    if (!test::countsAllocations()) GTEST_SKIP() << "the sanitizers count their own";
    test::TestEngine t(true);
    registerGameScenes();
    t.engine.loadScene("Shop");
    auto frame = [&] {
        t.engine.step(1.0f / 60.0f);
        t.engine.draw();
        t.engine.present();
    };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) frame();
    };
    // The menu, the camera's move into the shop, the day's start, and its first twenty seconds:
    // customers come in, sit and wait, and every piece of their art has been drawn.
    frames(168);
    for (int n = 0; n < 2; ++n) {
        std::string why = t.engine.ui().tap(t.engine.scene(), "MainMenu.BTN_StartGame");
        ASSERT_TRUE(why.empty()) << why;
        frames(60);
    }
    frames(20 * 60);
    Graphics& g = *t.engine.graphics();
    auto made = [&] {
        Graphics::DrawStats d = g.stats();
        return d.rasterised + d.rasterCacheReads + d.textBuilds;
    };
    auto heard = [&] { return t.engine.audio().history().size(); };
    int steady = 0;
    const int kFrames = 20 * 60;
    for (int i = 0; i < kFrames; ++i) {
        long madeBefore = made();
        size_t heardBefore = heard();
        long before = test::allocationsSoFar();
        frame();
        long allocated = test::allocationsSoFar() - before;
        // A frame that made art or a text, or played a sound, had something new in it.
        if (made() != madeBefore || heard() != heardBefore) continue;
        ++steady;
        EXPECT_EQ(allocated, 0) << "frame " << i << " of the day's next twenty seconds";
    }
    EXPECT_GT(steady, kFrames * 9 / 10) << "most frames of a day have nothing new in them";
}
