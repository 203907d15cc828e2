// The engine pieces the game leans on: lifecycle, routines, timed calls, tweens, channels,
// scene changes and the interface's pointer handling.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "TestEngine.h"
#include "platform/Channel.h"
#include "platform/Ui.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

struct Recorder : Component {
    Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    std::vector<std::string>* log;
    std::string tag;
    void awake() override { log->push_back(tag + ":awake"); }
    void onEnable() override { log->push_back(tag + ":enable"); }
    void start() override { log->push_back(tag + ":start"); }
    void update() override { log->push_back(tag + ":update"); }
    void onDisable() override { log->push_back(tag + ":disable"); }
    void onDestroy() override { log->push_back(tag + ":destroy"); }
};

struct Waiter : Component {
    int stage = 0;
    Routine waitTen() {
        stage = 1;
        co_await WaitSeconds{10};
        stage = 2;
        co_await EndOfFrame{};
        stage = 3;
    }
};

struct Counter : Component {
    int hits = 0;
    std::vector<int> seen;
    void hit() { ++hits; }
    void take(int v) { seen.push_back(v); }
};

}  // namespace

TEST(Lifecycle, RunsInOrderAndDefersDestruction) {
    TestEngine t;
    std::vector<std::string> log;
    SceneObject* obj = nullptr;
    t.build([&](Scene& s) {
        obj = &s.createObject("thing");
        obj->addComponent<Recorder>(&log, "r");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"r:awake", "r:enable"}));
    t.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r:awake", "r:enable", "r:start", "r:update"}));

    log.clear();
    obj->setActive(false);
    t.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r:disable"}));
    log.clear();
    obj->setActive(true);
    t.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r:enable", "r:update"}));

    log.clear();
    t.engine.scene().destroy(*obj);
    EXPECT_EQ(t.engine.scene().find("thing"), nullptr);  // marked: no longer found by name
    EXPECT_EQ(obj->name, "thing");                        // but still alive until the frame ends
    EXPECT_EQ(log.size(), 0u);
    t.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r:update", "r:disable", "r:destroy"}));
    EXPECT_EQ(t.engine.scene().find("thing"), nullptr);
}

TEST(Lifecycle, ObjectsMarkedToSurviveAreKeptAcrossASceneChange) {
    TestEngine t;
    t.engine.registerScene("a", [](Scene& s) {
        s.createObject("kept").dontDestroyOnLoad = true;
        s.createObject("dropped");
    });
    t.engine.registerScene("b", [](Scene& s) { s.createObject("fresh"); });
    t.engine.loadScene("a");
    t.engine.loadScene("b");  // takes effect at the end of the frame
    EXPECT_NE(t.engine.scene().find("dropped"), nullptr);
    t.frames(1);
    EXPECT_EQ(t.engine.scene().name(), "b");
    EXPECT_NE(t.engine.scene().find("kept"), nullptr);
    EXPECT_NE(t.engine.scene().find("fresh"), nullptr);
    EXPECT_EQ(t.engine.scene().find("dropped"), nullptr);
}

namespace {
// On its way out, asks its object for a component, as a destructor that tidies up may.
struct AsksOnItsWayOut : Component {
    Graphic** seen;
    explicit AsksOnItsWayOut(Graphic** s) : seen(s) {}
    ~AsksOnItsWayOut() override { *seen = object().getComponent<Graphic>(); }
};
}  // namespace

// Lookups are answered from what the object remembers, so the answers must follow what it
// holds: a component added later is found, base classes find the derived one, an object
// without one answers none however often asked, and one going away never answers with a
// component already gone.
TEST(Lifecycle, ComponentLookupsFollowWhatTheObjectHolds) {
    TestEngine t;
    Graphic* seenOnTheWayOut = reinterpret_cast<Graphic*>(1);
    t.build([&](Scene& s) {
        auto& o = s.createObject("o");
        EXPECT_EQ(o.getComponent<UIImage>(), nullptr);
        EXPECT_EQ(o.getComponent<Graphic>(), nullptr);
        auto& asker = o.addComponent<AsksOnItsWayOut>(&seenOnTheWayOut);
        (void)asker;
        auto& img = o.addComponent<UIImage>();
        EXPECT_EQ(o.getComponent<UIImage>(), &img) << "added after a lookup found none";
        EXPECT_EQ(o.getComponent<Graphic>(), &img) << "found by its base class";
        EXPECT_EQ(o.getComponent<Component>(), static_cast<Component*>(&asker)) << "the first of them";
        auto& child = s.createObject("child", &o);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(child.getComponent<UIImage>(), nullptr);
        EXPECT_EQ(child.getComponentInParent<UIImage>(), &img);
        auto& own = child.addComponent<UIImage>();
        EXPECT_EQ(child.getComponentInParent<UIImage>(), &own) << "its own, once it has one";
    });
    t.engine.scene().destroy(*t.engine.scene().find("o"));
    t.frames(1);
    EXPECT_EQ(seenOnTheWayOut, nullptr) << "components go last first: the picture had gone";
}

TEST(Routines, AWaitOfTenSecondsStandsStillWhileTimeIsPaused) {
    TestEngine t;
    Waiter* w = nullptr;
    t.build([&](Scene& s) { w = &s.createObject("w").addComponent<Waiter>(); });
    w->startRoutine(w->waitTen());
    EXPECT_EQ(w->stage, 1);  // runs at once up to its first wait
    t.seconds(5);
    t.engine.time().timeScale = 0;
    t.seconds(60);
    EXPECT_EQ(w->stage, 1);
    t.engine.time().timeScale = 1;
    t.seconds(4.9);
    EXPECT_EQ(w->stage, 1);
    t.seconds(0.2);
    EXPECT_EQ(w->stage, 3);  // resumed, and the end-of-frame wait passed in the same frame
}

TEST(Routines, DieWithTheirObjectsDeactivation) {
    TestEngine t;
    Waiter* w = nullptr;
    t.build([&](Scene& s) { w = &s.createObject("w").addComponent<Waiter>(); });
    w->startRoutine(w->waitTen());
    w->object().setActive(false);
    w->object().setActive(true);
    t.seconds(11);
    EXPECT_EQ(w->stage, 1);
}

// A routine that starts itself again every few seconds, as the day's checks and the blink do,
// and a branch switched off and on, as a station's icons are: once each has run, they run on
// without allocating, and a routine's state is its own each time.
struct Blinker : Component {
    int runs = 0;
    long sum = 0;
    Routine blink(int n) {
        long mine = n;  // kept in the frame across the wait
        co_await WaitSeconds{0.5f};
        sum += mine;
        ++runs;
        startRoutine(blink(n + 1));
    }
};

struct Shine : Component {
    int enables = 0;
    void onEnable() override { ++enables; }
};

TEST(Routines, OnesStartedAgainAndAgainAllocateNothingOnceWarm) {
    TestEngine t;
    Blinker* b = nullptr;
    SceneObject* branch = nullptr;
    std::vector<Shine*> shines;
    t.build([&](Scene& s) {
        b = &s.createObject("b").addComponent<Blinker>();
        branch = &s.createObject("branch");
        for (int i = 0; i < 3; ++i) {
            SceneObject& c = s.createObject("icon", branch);
            shines.push_back(&s.createObject("shine", &c).addComponent<Shine>());
        }
    });
    b->startRoutine(b->blink(1));
    t.seconds(2);
    branch->setActive(false);
    branch->setActive(true);
    long before = test::allocationsSoFar();
    for (int i = 0; i < 10; ++i) {
        t.seconds(0.5);
        branch->setActive(false);
        branch->setActive(true);
    }
    if (test::countsAllocations()) {
        EXPECT_EQ(test::allocationsSoFar() - before, 0);
    }
    EXPECT_EQ(b->runs, 14);
    EXPECT_EQ(b->sum, 14 * 15 / 2) << "each run kept its own number";
    for (Shine* sh : shines) EXPECT_EQ(sh->enables, 12) << "every switch on reached the leaves";
}

TEST(TimedCalls, RepeatAfterTheirDelayAndStopWhenCancelledByName) {
    TestEngine t;
    Counter* c = nullptr;
    t.build([&](Scene& s) { c = &s.createObject("c").addComponent<Counter>(); });
    c->invokeRepeating("tick", 2.0f, 3.0f, [c] { c->hit(); });
    t.seconds(1.9);
    EXPECT_EQ(c->hits, 0);
    t.seconds(0.2);
    EXPECT_EQ(c->hits, 1);  // at 2 s
    t.seconds(6.0);
    EXPECT_EQ(c->hits, 3);  // at 5 s and 8 s
    EXPECT_TRUE(c->isInvoking("tick"));
    c->cancelInvoke("tick");
    EXPECT_FALSE(c->isInvoking("tick"));
    t.seconds(10);
    EXPECT_EQ(c->hits, 3);
}

TEST(Tweens, CompleteExactlyOnceAtTheirDuration) {
    TestEngine t;
    SceneObject* o = nullptr;
    t.build([&](Scene& s) { o = &s.createObject("o"); });
    int completions = 0;
    t.engine.tweens().moveX(*o, 10, 1.0f).setEase(Ease::InOutQuad).setOnComplete([&] { ++completions; });
    t.frames(30);
    EXPECT_GT(o->transform.localPosition.x, 0);
    EXPECT_LT(o->transform.localPosition.x, 10);
    EXPECT_EQ(completions, 0);
    t.frames(30);
    EXPECT_FLOAT_EQ(o->transform.localPosition.x, 10);
    EXPECT_EQ(completions, 1);
    t.frames(60);
    EXPECT_EQ(completions, 1);
}

TEST(Tweens, APingPongLoopPausesAndResumesByItsHandle) {
    TestEngine t;
    SceneObject* o = nullptr;
    t.build([&](Scene& s) { o = &s.createObject("o"); });
    int id = t.engine.tweens().moveY(*o, 4, 1.0f).setLoopPingPong().id();
    t.frames(90);  // there and half way back
    float y = o->transform.localPosition.y;
    EXPECT_NEAR(y, 2, 0.1);
    t.engine.tweens().pause(id);
    t.frames(45);
    EXPECT_FLOAT_EQ(o->transform.localPosition.y, y);
    t.engine.tweens().resume(id);
    t.frames(30);
    EXPECT_NEAR(o->transform.localPosition.y, 0, 0.1);
    t.frames(60);
    EXPECT_NEAR(o->transform.localPosition.y, 4, 0.1);  // the loop goes on
    EXPECT_TRUE(t.engine.tweens().isActive(id));
}

TEST(Tweens, DelaysFadesAndDestroyedTargets) {
    TestEngine t;
    SceneObject* o = nullptr;
    t.build([&](Scene& s) {
        o = &s.createObject("o");
        o->addComponent<CanvasGroup>();
    });
    t.engine.tweens().alpha(*o, 0, 0.5f).setDelay(0.5f);
    t.frames(29);
    EXPECT_FLOAT_EQ(o->getComponent<CanvasGroup>()->alpha, 1);
    t.frames(32);
    EXPECT_FLOAT_EQ(o->getComponent<CanvasGroup>()->alpha, 0);
    t.engine.tweens().scale(*o, {2, 2, 1}, 1.0f);
    EXPECT_TRUE(t.engine.tweens().isTweening(*o));
    t.engine.scene().destroy(*o);
    t.frames(2);  // the tween goes with its object, and nothing touches it after
    EXPECT_EQ(t.engine.tweens().count(), 0u);
}

TEST(Ease, NamedCurvesStartAtZeroAndEndAtOne) {
    for (const char* name : {"linear", "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCirc",
                             "easeOutCirc", "easeInOutCirc", "easeOutBack", "easeOutBounce"}) {
        auto e = easeFromName(name);
        ASSERT_TRUE(e.has_value()) << name;
        EXPECT_NEAR(applyEase(*e, 0), 0, 1e-5) << name;
        EXPECT_NEAR(applyEase(*e, 1), 1, 1e-5) << name;
    }
    EXPECT_NEAR(applyEase(Ease::InOutCirc, 0.5f), 0.5f, 1e-5);
    EXPECT_LT(applyEase(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(applyEase(Ease::OutQuad, 0.5f), 0.5f);
    EXPECT_FALSE(easeFromName("easeSideways").has_value());
}

TEST(Channels, UnsubscribeRemovesOnlyTheLastMatchingEntry) {
    TestEngine t;
    Counter *a = nullptr, *b = nullptr;
    t.build([&](Scene& s) {
        a = &s.createObject("a").addComponent<Counter>();
        b = &s.createObject("b").addComponent<Counter>();
    });
    Channel<int> ch;
    ch.raise(1);  // nothing subscribed: nothing happens
    ch.subscribe(a, &Counter::take);
    ch.subscribe(b, &Counter::take);
    ch.subscribe(a, &Counter::take);
    ch.raise(2);
    EXPECT_EQ(a->seen, (std::vector<int>{2, 2}));
    ch.unsubscribe(a, &Counter::take);
    ch.raise(3);
    EXPECT_EQ(a->seen, (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(b->seen, (std::vector<int>{2, 3}));
    ch.unsubscribe(b, &Counter::take);
    ch.unsubscribe(b, &Counter::take);  // no entry left for b: nothing else goes
    ch.raise(4);
    EXPECT_EQ(a->seen.back(), 4);
    EXPECT_EQ(b->seen.size(), 2u);
}

TEST(Channels, AHandlerThatChangesTheListDuringARaiseDoesNotChangeThatRaise) {
    TestEngine t;
    Counter* c = nullptr;
    t.build([&](Scene& s) { c = &s.createObject("c").addComponent<Counter>(); });
    Channel<> ch;
    int later = 0;
    ch.subscribe(c, 1, [&] {
        ch.unsubscribe(c, 2);                       // removes the next handler...
        ch.subscribe(c, 3, [&] { ++later; });       // ...and adds another
    });
    ch.subscribe(c, 2, [&] { c->hit(); });
    ch.raise();
    EXPECT_EQ(c->hits, 1);  // the removed handler still ran in this raise
    EXPECT_EQ(later, 0);    // the added one did not
    ch.raise();
    EXPECT_EQ(c->hits, 1);
    EXPECT_EQ(later, 1);
}

// A raise inside a raise sees the list as it stands when it begins: a handler the outer
// raise still calls, removed before the inner one began, is not called by the inner one; and
// a raise, nested or not, allocates nothing.
TEST(Channels, ARaiseWithinARaiseSeesTheListAsItStandsWhenItBegins) {
    TestEngine t;
    Counter *a = nullptr, *b = nullptr;
    t.build([&](Scene& s) {
        a = &s.createObject("a").addComponent<Counter>();
        b = &s.createObject("b").addComponent<Counter>();
    });
    Channel<int> ch;
    int depth = 0;
    ch.subscribe(a, 1, [&](int v) {
        if (v != 1 || depth++ > 0) return;
        ch.unsubscribe(b, &Counter::take);
        ch.raise(2);
    });
    ch.subscribe(b, &Counter::take);
    ch.subscribe(a, &Counter::take);
    ch.raise(1);
    EXPECT_EQ(b->seen, (std::vector<int>{1})) << "the outer raise still calls it; the inner one does not";
    EXPECT_EQ(a->seen, (std::vector<int>{2, 1}));
    EXPECT_EQ(ch.size(), 2u);
    depth = 1;
    a->seen.reserve(64);  // the handler's own record of what it saw
    long before = test::allocationsSoFar();
    for (int i = 0; i < 10; ++i) ch.raise(3);
    if (test::countsAllocations()) {
        EXPECT_EQ(test::allocationsSoFar() - before, 0);
    }
    ch.clear();
    ch.raise(4);
    EXPECT_EQ(a->seen.back(), 3);
}

namespace {
// Counts its calls in a class-wide counter, so a call on a destroyed instance is seen without
// reading the freed object.
struct CallCounter : Component {
    static inline int calls = 0;
    void hit() { ++calls; }
};
}  // namespace

TEST(Channels, SkipHandlersOfDestroyedComponents) {
    TestEngine t;
    CallCounter::calls = 0;
    CallCounter* gone = nullptr;
    Counter* alive = nullptr;
    t.build([&](Scene& s) {
        gone = &s.createObject("gone").addComponent<CallCounter>();
        alive = &s.createObject("alive").addComponent<Counter>();
    });
    Channel<> ch;
    ch.subscribe(gone, &CallCounter::hit);
    ch.subscribe(alive, &Counter::hit);
    ch.raise();
    EXPECT_EQ(CallCounter::calls, 1);
    t.engine.scene().destroy(gone->object());
    t.frames(1);
    ch.raise();  // must not call into the freed component
    EXPECT_EQ(CallCounter::calls, 1);
    EXPECT_EQ(alive->hits, 2);  // the living subscriber behind it is still called
}

namespace {
// A panel with a button and, optionally, a cover over it.
struct UiFixture {
    Button* button = nullptr;
    SceneObject* cover = nullptr;
    int clicks = 0;
    void build(Scene& s) {
        SceneObject& root = s.createObject("canvas");
        root.addComponent<RectTransform>().stretch();
        root.addComponent<Canvas>();
        SceneObject& b = s.createObject("button", &root);
        b.addComponent<RectTransform>().anchorAt({0, 0}, {100, 100}, {200, 80}, {0, 0});
        b.addComponent<UIImage>();
        button = &b.addComponent<Button>();
        button->address = "Test.BTN_Go";
        button->onClick = [this] { ++clicks; };
        cover = &s.createObject("cover", &root);
        cover->addComponent<RectTransform>().anchorAt({0, 0}, {180, 120}, {40, 40}, {0, 0});
        cover->addComponent<UIImage>();
        cover->setActive(false);
    }
};
}  // namespace

TEST(Interface, TapsReachOnlyVisibleUncoveredInteractableButtons) {
    TestEngine t;
    UiFixture f;
    t.build([&](Scene& s) { f.build(s); });
    auto& ui = t.engine.ui();
    Scene& s = t.engine.scene();
    EXPECT_EQ(ui.tap(s, "Test.BTN_Go"), "");
    EXPECT_EQ(f.clicks, 1);

    struct Case {
        const char* what;
        std::function<void()> apply, undo;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"hidden", [&] { f.button->object().setActive(false); }, [&] { f.button->object().setActive(true); }, "hidden"},
        {"faded out", [&] { f.button->object().addComponent<CanvasGroup>().alpha = 0; },
         [&] { f.button->object().getComponent<CanvasGroup>()->alpha = 1; }, "hidden"},
        {"covered", [&] { f.cover->setActive(true); }, [&] { f.cover->setActive(false); }, "covered by cover"},
        {"not interactable", [&] { f.button->interactable = false; }, [&] { f.button->interactable = true; }, "not interactable"},
        {"unknown", [] {}, [] {}, "no button"},
    };
    for (auto& c : cases) {
        c.apply();
        std::string why = ui.tap(s, std::string(c.what) == "unknown" ? "Test.BTN_Nothing" : "Test.BTN_Go");
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
        c.undo();
    }
    EXPECT_EQ(f.clicks, 1);  // no refused tap got through
    // A click elsewhere does nothing; a click on the button presses it.
    ui.click(s, {20, 20});
    EXPECT_EQ(f.clicks, 1);
    ui.click(s, {110, 110});
    EXPECT_EQ(f.clicks, 2);
}

// A finger (any pointer id but the mouse's 0) presses a button as the mouse does: down and
// up on it is a click, lifting elsewhere is not, and a lifted finger leaves nothing hovered.
TEST(Interface, AFingerTapPressesAButtonAndLeavesNothingHovered) {
    TestEngine t;
    UiFixture f;
    t.build([&](Scene& s) { f.build(s); });
    auto& ui = t.engine.ui();
    Scene& s = t.engine.scene();
    auto finger = [&](InputEvent::Kind k, Vec2 p) { ui.handlePointer(s, {k, p, "", 1}, p); };
    finger(InputEvent::Kind::PointerDown, {110, 110});
    EXPECT_TRUE(f.button->pressed);
    finger(InputEvent::Kind::PointerUp, {110, 110});
    EXPECT_EQ(f.clicks, 1);
    EXPECT_FALSE(f.button->pressed);
    EXPECT_FALSE(f.button->hovered);
    // Slid off the button before lifting: no click.
    finger(InputEvent::Kind::PointerDown, {110, 110});
    finger(InputEvent::Kind::PointerMove, {20, 20});
    finger(InputEvent::Kind::PointerUp, {20, 20});
    EXPECT_EQ(f.clicks, 1);
}

TEST(Interface, WindowPixelsMapToACanvasOfTheWindowsShape) {
    // Between 4:3 and 21:9 the canvas takes the window's shape (no bars); beyond, the bars
    // take the rest: a square window draws a 4:3 canvas of 1280x960, a 3:1 one a 21:9 canvas.
    struct Case {
        int w, h;
        Vec2 pixel, canvas;
    };
    for (auto c : std::vector<Case>{{1280, 720, {640, 360}, {640, 360}},
                                    {2560, 1440, {2560, 0}, {1280, 0}},
                                    {2340, 1080, {2340, 1080}, {1560, 720}},
                                    {2340, 1080, {1170, 540}, {780, 360}},
                                    {1024, 768, {1024, 768}, {1280, 960}},
                                    {1000, 1000, {500, 500}, {640, 480}},
                                    {1000, 1000, {0, 125}, {0, 0}},
                                    {300, 100, {150, 50}, {840, 360}},
                                    {300, 100, {33.333f, 0}, {0, 0}}}) {
        UiSystem ui;
        Vec2 got = ui.toCanvas(c.pixel, c.w, c.h);
        EXPECT_NEAR(got.x, c.canvas.x, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(got.y, c.canvas.y, 0.01) << c.w << "x" << c.h;
    }
}

TEST(Interface, RectsFollowAnchorsParentsAndScale) {
    TestEngine t;
    RectTransform *child = nullptr, *parentRt = nullptr;
    t.build([&](Scene& s) {
        SceneObject& root = s.createObject("canvas");
        root.addComponent<RectTransform>().stretch();
        SceneObject& p = s.createObject("panel", &root);
        parentRt = &p.addComponent<RectTransform>();
        parentRt->anchorAt({0.5f, 0.5f}, {0, 0}, {400, 200});
        SceneObject& c = s.createObject("child", &p);
        child = &c.addComponent<RectTransform>();
        child->anchorAt({1, 0}, {-10, 10}, {100, 50}, {1, 0});
    });
    Rect r = child->canvasRect();
    EXPECT_FLOAT_EQ(r.x, 840 - 10 - 100);
    EXPECT_FLOAT_EQ(r.y, 260 + 10);
    parentRt->object().transform.localScale = {0.5f, 0.5f, 1};
    r = child->canvasRect();
    EXPECT_FLOAT_EQ(r.w, 50);
    EXPECT_FLOAT_EQ(r.x, 640 + (730 - 640) * 0.5f);
}

// Content is found in the first folder that holds it, in the order the folders were given; a
// name none holds resolves to nothing, and a full path stands as it is.
TEST(Content, PathsResolveInTheFirstFolderThatHoldsThem) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("tw-assets-" + std::to_string(::getpid()));
    fs::create_directories(root / "a" / "art");
    fs::create_directories(root / "b" / "art");
    for (const char* f : {"a/art/both.svg", "b/art/both.svg", "b/art/second.svg"}) std::ofstream(root / f) << "x";
    EngineOptions o = test::headlessOptions();
    // The first folder given with a closing slash, the second without.
    o.assetDirs = {(root / "a").string() + "/", (root / "b").string()};
    Engine e(o);
    struct Case {
        std::string relative, expected;
    };
    const Case cases[] = {
        {"art/both.svg", (root / "a" / "art" / "both.svg").string()},
        {"art/second.svg", (root / "b" / "art" / "second.svg").string()},
        {"art/none.svg", ""},
        {(root / "b" / "art" / "second.svg").string(), (root / "b" / "art" / "second.svg").string()},
        {(root / "a" / "art" / "second.svg").string(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(e.assetPath(c.relative), c.expected) << c.relative;
    fs::remove_all(root);
}
