// A running day's frames, updated and drawn: once the shop and its first customers have been
// seen, a frame where nothing new comes on screen and nothing is heard allocates nothing.
#include <gtest/gtest.h>

#include <string>

#include "AllocationCount.h"
#include "TestEngine.h"
#include "barbers/BarberChar.h"
#include "barbers/barberMenu.h"
#include "frontend/Words.h"
#include "frontend/setLanguage.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Ui.h"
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

// The open barber menu writes its texts every frame, so that they follow the language and the
// barber's numbers at once: they still do, and a frame that changes none of them allocates
// nothing.
TEST(SteadyFrames, TheOpenBarberMenuFollowsItsBarberWithoutAllocating) {
    test::TestEngine t(true);
    registerGameScenes();
    t.engine.loadScene("Shop");
    t.seconds(2.8);
    auto tap = [&](const std::string& address) {
        std::string why = t.engine.ui().tap(t.engine.scene(), address);
        ASSERT_TRUE(why.empty()) << why;
    };
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu.BTN_StartGame"));
    t.seconds(1.5);
    ASSERT_NO_FATAL_FAILURE(tap("Barber[1].BTN_CallBarberMenu"));
    auto frame = [&] {
        t.engine.step(1.0f / 60.0f);
        t.engine.draw();
        t.engine.present();
    };
    for (int i = 0; i < 90; ++i) frame();
    barberMenu* menu = barberMenu::GET;
    ASSERT_TRUE(menu && menu->Selected_Barber && menu->barberMenu_SkillPoints_TMP && menu->otherSkills_TMP);
    BarberChar& barber = *menu->Selected_Barber;
    if (test::countsAllocations()) {
        long before = test::allocationsSoFar();
        for (int i = 0; i < 60; ++i) frame();
        EXPECT_EQ(test::allocationsSoFar() - before, 0);
    }
    barber.SkillPoints += 3;
    frame();
    EXPECT_EQ(menu->barberMenu_SkillPoints_TMP->text, std::to_string(barber.SkillPoints));
    for (int lang = 1; lang >= 0; --lang) {
        setLanguage::GET->language_val = lang;
        frame();
        EXPECT_EQ(menu->otherSkills_TMP->text, setLanguage::GET->words().otherSkills) << lang;
        EXPECT_EQ(menu->cuttingEdge_SubHeaderTxt_TMP->text, barber.skillSubHeader(true, barber.cuttingEdgeLVL)) << lang;
    }
}
