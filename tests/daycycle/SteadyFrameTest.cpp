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

namespace {

// The game's shop, stepped and drawn a frame at a time, counting what frames with nothing new
// in them allocate: a frame that made art or a text, or played a sound, had something new.
struct Shop {
    test::TestEngine t{true};
    Shop() {
        registerGameScenes();
        t.engine.loadScene("Shop");
    }
    void frame() { t.drawnFrame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void tap(const std::string& address) {
        std::string why = t.engine.ui().tap(t.engine.scene(), address);
        ASSERT_TRUE(why.empty()) << why;
    }
    long made() {
        Graphics::DrawStats d = t.engine.graphics()->stats();
        return d.rasterised + d.rasterCacheReads + d.textBuilds;
    }
    // Runs `n` frames; each one with nothing new in it must allocate nothing. Returns how many
    // had nothing new.
    int steadyFrames(int n, const std::string& what) {
        int steady = 0;
        for (int i = 0; i < n; ++i) {
            long madeBefore = made();
            size_t heardBefore = t.engine.audio().history().size();
            long before = test::allocationsSoFar();
            frame();
            long allocated = test::allocationsSoFar() - before;
            if (made() != madeBefore || t.engine.audio().history().size() != heardBefore) continue;
            ++steady;
            EXPECT_EQ(allocated, 0) << what << ", frame " << i;
        }
        return steady;
    }
};

}  // namespace

TEST(SteadyFrames, ADaysFramesAllocateNothingBetweenWhatHappensInThem) {
    if (!test::countsAllocations()) GTEST_SKIP() << "the sanitizers count their own";
    Shop shop;
    // The menu, the camera's move into the shop, the day's start, and its first twenty seconds:
    // customers come in, sit and wait, and every piece of their art has been drawn.
    shop.frames(168);
    for (int n = 0; n < 2; ++n) {
        ASSERT_NO_FATAL_FAILURE(shop.tap("MainMenu.BTN_StartGame"));
        shop.frames(60);
    }
    shop.frames(20 * 60);
    const int kFrames = 20 * 60;
    int steady = shop.steadyFrames(kFrames, "the day's next twenty seconds");
    EXPECT_GT(steady, kFrames * 9 / 10) << "most frames of a day have nothing new in them";
    // The first barber called: the camera comes close and the waiting customer walks to the
    // chair, looking his route up every frame of the way.
    ASSERT_NO_FATAL_FAILURE(shop.tap("Barber[1].BTN_Barber"));
    steady = shop.steadyFrames(6 * 60, "the walk to the chair");
    EXPECT_GT(steady, 6 * 60 / 2);
}

// Between days, the shop's pages ask their cards' buttons to pulse or rest every frame.
TEST(SteadyFrames, TheShopsPagesStandWithoutAllocating) {
    if (!test::countsAllocations()) GTEST_SKIP() << "the sanitizers count their own";
    Shop shop;
    shop.frames(168);
    ASSERT_NO_FATAL_FAILURE(shop.tap("MainMenu.BTN_StartGame"));
    shop.frames(90);
    ASSERT_NO_FATAL_FAILURE(shop.tap("ShopPanel.BTN_CallShop"));
    shop.frames(60);
    for (const std::string page : {"Shop", "HairStyles", "Tools", "Chairs"}) {
        ASSERT_NO_FATAL_FAILURE(shop.tap("TabButton[" + page + "].OnPointerClick"));
        shop.frames(60);
        EXPECT_GT(shop.steadyFrames(60, "the " + page + " page"), 30) << page;
    }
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
    auto frame = [&] { t.drawnFrame(); };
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
