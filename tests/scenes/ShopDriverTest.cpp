// The bots find the shop's buttons by the shape of their addresses; a kind of button they do
// not recognise is a part of the shop they never play.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "TestEngine.h"
#include "platform/ScenarioRunner.h"
#include "scenes/ShopScene.h"
#include "scenes/bots/ShopDriver.h"

using namespace tw;
using tw::test::TestEngine;

// With the shop panel open, every one of its tabs is something the bots open: without them the
// autoplay saw only the first page and bought decorations alone, never chairs, tools or
// hairstyles.
TEST(ShopDriver, EveryTabOfTheShopPanelIsOpenedByTheBots) {
    TestEngine t(true);
    registerGameScenes();
    t.engine.loadScene("Shop");
    std::ostringstream log;
    ScenarioRunner runner(t.engine, log);
    ASSERT_EQ(runner.runText("wait 2.8\ntap MainMenu.BTN_StartGame\nwait 1.5\ntap ShopPanel.BTN_CallShop\nwait 1\n"), 0)
        << log.str();
    ShopDriver driver(t.engine, 1);
    const auto openers = driver.offered(ShopDriver::isOpener);
    int tabs = 0;
    for (const auto& address : driver.offered()) {
        if (address.rfind("TabButton[", 0) != 0) continue;
        ++tabs;
        EXPECT_NE(std::find(openers.begin(), openers.end(), address), openers.end()) << address;
    }
    EXPECT_EQ(tabs, 4) << "the shop panel's four tabs are offered";
}
