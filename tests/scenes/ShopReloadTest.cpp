// The shop scene loaded again in the same engine, at moments when its objects have tweens,
// routines and timed calls under way: nothing of the old scene may act once it is gone.
#include <gtest/gtest.h>

#include <sstream>

#include "TestEngine.h"
#include "daycycle/GameManager.h"
#include "platform/ScenarioRunner.h"
#include "scenes/ShopScene.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

void drawn(TestEngine& t, double seconds) {
    for (long i = 0; i < std::lround(seconds * 60); ++i) t.drawnFrame();
}

}  // namespace

// Moments in the first seconds of a day: the door sign turning, the doors sliding, barbers
// bouncing, the first customers walking in, the camera moving.
TEST(ShopReload, ReloadingDuringADayLeavesNothingOfTheOldSceneRunning) {
    for (double at : {0.0, 0.6, 1.7, 2.3, 3.4, 5.5, 12.5}) {
        TestEngine t(true);
        registerGameScenes();
        t.engine.loadScene("Shop");
        std::ostringstream log;
        ScenarioRunner runner(t.engine, log);
        ASSERT_EQ(runner.runText("wait 2.8\ntap MainMenu.BTN_StartGame\nwait 0.5\ntap MainMenu.BTN_StartGame\n"), 0)
            << log.str();
        ASSERT_EQ(GameManager::GET->barState, BarSates::StartDay);
        t.seconds(at);
        t.engine.loadScene("Shop");
        drawn(t, 0.1);
        t.seconds(2.9);
        EXPECT_EQ(GameManager::GET->barState, BarSates::MainMenu) << "reloaded " << at << " s into the day";
        ASSERT_EQ(runner.runText("tap MainMenu.BTN_StartGame\nwait 0.5\ntap MainMenu.BTN_StartGame\nwait 4\n"), 0)
            << "reloaded " << at << " s into the day: " << log.str();
        EXPECT_EQ(GameManager::GET->barState, BarSates::StartDay);
    }
}

// Loads asked for during the load sequence and twice in one frame.
TEST(ShopReload, ReloadsDuringTheLoadSequenceEndInOneWorkingScene) {
    TestEngine t(true);
    registerGameScenes();
    t.engine.loadScene("Shop");
    for (double at : {0.0, 0.3, 1.0, 2.3}) {
        drawn(t, at);
        t.engine.loadScene("Shop");
        t.engine.loadScene("Shop");
    }
    drawn(t, 0.1);
    t.seconds(2.8);
    EXPECT_EQ(t.engine.scene().findObjectsOfType<GameManager>(true).size(), 1u);
    EXPECT_EQ(GameManager::GET->barState, BarSates::MainMenu);
}
