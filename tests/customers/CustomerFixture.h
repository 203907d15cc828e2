/*
 * Runs the shop for tests through scripted taps and single-frame steps. Construction loads the
 * scene and taps the start button once, which leads to the upgrade shop; openDay taps it again to
 * begin play. Tests then poll with until and read the live objects through the accessors.
 */
#pragma once
// The whole shop scene, headless, with a day opened through the play buttons.
#include <functional>

#include "TestEngine.h"
#include "barbers/Barber.h"
#include "customers/CustomerEvents.h"
#include "customers/CustomerSpwner.h"
#include "customers/Customerbehavior.h"
#include "daycycle/GameManager.h"
#include "platform/ScenarioRunner.h"
#include "scenes/ShopScene.h"
#include "shop/BarberChairManager.h"
#include "shop/WaitChair.h"

namespace tw::test {

struct ShopFixture {
    TestEngine t;
    std::ostringstream log;
    // Built from t and log, so both must stay declared above it.
    ScenarioRunner runner{t.engine, log};

    ShopFixture() {
        registerGameScenes();
        t.engine.loadScene("Shop");
        run("wait 2.8\ntap MainMenu.BTN_StartGame\nwait 1\n");
    }
    void run(const std::string& script) {
        // A failed assertion returns from run alone; the calling test carries on.
        ASSERT_EQ(runner.runText(script), 0) << log.str();
    }
    void unlockWaitChairs(int count) {
        for (int n = 1; n <= 5; ++n) WaitChairManager::GET->chair(n)->isWaitChairUnlocked = n <= count;
    }
    void openDay() { run("tap MainMenu.BTN_StartGame\n"); }
    GameManager& gm() { return *GameManager::GET; }
    Barber& station(int n) { return *BarberChairManager::GET->station(n); }
    std::vector<Customerbehavior*> customers() {
        return t.engine.scene().findObjectsOfType<Customerbehavior>();
    }
    Customerbehavior* customer(int number) {
        for (auto* c : customers())
            if (c->CustomerOrderNumber == number) return c;
        return nullptr;
    }
    // Steps frame by frame until `done` holds or `seconds` of game time pass.
    bool until(const std::function<bool()>& done, double seconds) {
        // 30 seconds makes 1800 steps. A condition that already holds costs no frame, and the last
        // step is still checked after the loop.
        for (long i = 0; i < static_cast<long>(seconds * 60); ++i) {
            if (done()) return true;
            t.frames(1);
        }
        return done();
    }
};

}  // namespace tw::test
