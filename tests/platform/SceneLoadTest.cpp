// Scene loads by name: what survives them (objects marked to, with their children, routines
// and tweens), what does not, and the one keeper object that a reloaded scene brings again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "frontend/dontDestroy.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

// Counts its frames and runs a routine that ticks once a second.
struct Ticker : Component {
    static inline int woken = 0;
    int updates = 0, ticks = 0;
    void awake() override { ++woken; }
    void start() override { startRoutine(tick()); }
    void update() override { ++updates; }
    Routine tick() {
        for (;;) {
            co_await WaitSeconds{1};
            ++ticks;
        }
    }
};

}  // namespace

TEST(SceneLoad, KeptObjectsGoOnLivingInTheNextSceneAndTheRestGoes) {
    TestEngine t;
    SceneObject* kept = nullptr;
    SceneObject* child = nullptr;
    Ticker* ticker = nullptr;
    t.engine.registerScene("a", [&](Scene& s) {
        kept = &s.createObject("kept");
        kept->dontDestroyOnLoad = true;
        ticker = &kept->addComponent<Ticker>();
        child = &s.createObject("child", kept);
        s.createObject("dropped").addComponent<Ticker>();
    });
    t.engine.registerScene("b", [](Scene& s) { s.createObject("fresh"); });
    t.engine.loadScene("a");
    t.seconds(2.5);
    Engine::get().tweens().moveX(*kept, 100, 2);
    t.engine.loadScene("b");
    t.frames(1);
    Scene& b = t.engine.scene();
    EXPECT_EQ(b.name(), "b");
    EXPECT_EQ(b.find("kept"), kept);
    EXPECT_EQ(b.find("child"), child);
    EXPECT_EQ(&kept->scene(), &b);
    EXPECT_EQ(&child->scene(), &b);
    EXPECT_EQ(child->parent(), kept);
    EXPECT_EQ(b.find("dropped"), nullptr);
    EXPECT_NE(b.find("fresh"), nullptr);
    EXPECT_EQ(b.findObjectsOfType<Ticker>().size(), 1u);
    // Its update, routine and tween carry on where they were.
    int updates = ticker->updates;
    t.seconds(2);
    EXPECT_GT(ticker->updates, updates);
    EXPECT_EQ(ticker->ticks, 4);
    EXPECT_FLOAT_EQ(kept->transform.localPosition.x, 100);
}

TEST(SceneLoad, ValueTweensAndDelayedCallsEndWithTheSceneThatStartedThem) {
    TestEngine t;
    t.engine.registerScene("a", [](Scene&) {});
    t.engine.loadScene("a");
    int calls = 0;
    float last = -1;
    Engine::get().tweens().delayedCall(0.5f, [&] { ++calls; });
    Engine::get().tweens().value(0, 1, 1, [&](float v) { last = v; });
    t.frames(6);
    EXPECT_GT(last, 0);
    t.engine.loadScene("a");
    t.frames(1);  // the load comes at the end of this frame
    float before = last;
    t.seconds(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(last, before);
}

TEST(SceneLoad, OneKeeperSurvivesHoweverOftenItsSceneIsLoaded) {
    TestEngine t;
    Ticker::woken = 0;
    t.engine.registerScene("intro", [](Scene& s) {
        SceneObject& keeper = s.createObject("keeper");
        keeper.addComponent<dontDestroy>();
        keeper.addComponent<Ticker>();
        s.createObject("keeper child", &keeper).addComponent<Ticker>();
    });
    t.engine.registerScene("play", [](Scene& s) { s.createObject("play"); });
    t.engine.loadScene("intro");
    SceneObject* first = t.engine.scene().find("keeper");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(dontDestroy::instance, first->getComponent<dontDestroy>());
    EXPECT_EQ(Ticker::woken, 2);
    for (const char* next : {"play", "intro", "intro", "play", "intro"}) {
        t.engine.loadScene(next);
        t.frames(2);
        Scene& s = t.engine.scene();
        EXPECT_EQ(s.name(), next);
        // The copy the intro brings again is gone at once, its components never woken, and
        // the first keeper with its child is the one left.
        EXPECT_EQ(s.findObjectsOfType<dontDestroy>(true).size(), 1u) << next;
        EXPECT_EQ(s.findObjectsOfType<Ticker>(true).size(), 2u) << next;
        EXPECT_EQ(s.find("keeper"), first);
        EXPECT_EQ(dontDestroy::instance, first->getComponent<dontDestroy>());
        EXPECT_EQ(Ticker::woken, 2) << next;
    }
    EXPECT_GT(first->getComponent<Ticker>()->updates, 8);
}
