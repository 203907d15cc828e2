// The shop's screens on screens of several shapes: every button the player can see lies wholly
// on the screen, and no other panel lies over any part of it (a full-screen dimming overlay
// hides the buttons behind it as a whole, which is how modal panels are meant to work).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "barbers/Barber.h"
#include "barbers/barberPool.h"
#include "daycycle/GameManager.h"
#include "scenes/ShopScene.h"
#include "shop/BarberChairManager.h"

using namespace tw;

namespace {

bool isWithin(const SceneObject* o, const SceneObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// The full-screen overlay an object belongs to, if any.
const SceneObject* coverOf(const SceneObject* o) {
    for (; o; o = o->parent())
        if (auto* rt = o->getComponent<RectTransform>(); rt && rt->fillsScreen) return o;
    return nullptr;
}

const SceneObject* rootOf(const SceneObject* o) {
    while (o->parent()) o = o->parent();
    return o;
}

// Where an object is drawn among the objects of its canvas: a later one is drawn over it.
int drawIndex(const SceneObject* o) {
    int i = 0, found = -1;
    std::function<void(const SceneObject*)> walk = [&](const SceneObject* n) {
        if (n == o) found = i;
        ++i;
        for (const SceneObject* c : n->children()) walk(c);
    };
    walk(rootOf(o));
    return found;
}

// A modal panel sits over its own dimming overlay: a button under that overlay is behind it
// as a whole, though the panel over the overlay is what its centre meets.
bool behindOverlayUnder(Scene& scene, const SceneObject& button, const SceneObject& top) {
    const SceneObject* root = rootOf(&button);
    if (rootOf(&top) != root) return false;
    int b = drawIndex(&button), t = drawIndex(&top);
    for (RectTransform* rt : scene.findObjectsOfType<RectTransform>(false)) {
        const SceneObject& c = rt->object();
        if (!rt->fillsScreen || !c.activeInHierarchy() || rootOf(&c) != root || isWithin(&button, &c)) continue;
        int at = drawIndex(&c);
        if (at > b && at < t) return true;
    }
    return false;
}

// What is wrong with the visible buttons of the current screen, one line each.
std::vector<std::string> buttonFaults(Engine& engine, int& reachable) {
    std::vector<std::string> faults;
    reachable = 0;
    Scene& scene = engine.scene();
    UiSystem& ui = engine.ui();
    Rect screen = canvasShape().full();
    for (Button* b : ui.buttons(scene)) {
        UiSystem::ButtonState state = ui.inspect(scene, *b);
        if (!state.visible) continue;
        SceneObject& o = b->object();
        Rect r = o.getComponent<RectTransform>()->canvasRect();
        std::string name = b->address.empty() ? o.name : b->address;
        SceneObject* atCentre = ui.hitTest(scene, r.center());
        const SceneObject* cover = coverOf(atCentre);
        if (cover && !isWithin(&o, cover)) continue;  // behind a modal overlay as a whole
        if (atCentre && !isWithin(atCentre, &o) && behindOverlayUnder(scene, o, *atCentre)) continue;
        ++reachable;
        constexpr float kSlack = 0.5f;
        if (r.x < screen.x - kSlack || r.y < screen.y - kSlack || r.x + r.w > screen.x + screen.w + kSlack ||
            r.y + r.h > screen.y + screen.h + kSlack) {
            std::ostringstream s;
            s << name << " runs off the screen: " << r.x << "," << r.y << " " << r.w << "x" << r.h;
            faults.push_back(s.str());
            continue;
        }
        // The centre and four points near the corners must all reach this button.
        const float kIn = 0.2f;
        const Vec2 points[] = {r.center(),
                               {r.x + r.w * kIn, r.y + r.h * kIn},
                               {r.x + r.w * (1 - kIn), r.y + r.h * kIn},
                               {r.x + r.w * kIn, r.y + r.h * (1 - kIn)},
                               {r.x + r.w * (1 - kIn), r.y + r.h * (1 - kIn)}};
        for (Vec2 p : points) {
            SceneObject* hit = ui.hitTest(scene, p);
            if (hit && isWithin(hit, &o)) continue;
            std::ostringstream s;
            s << name << " is covered at " << p.x << "," << p.y << " by " << (hit ? hit->name : "nothing that takes the pointer");
            faults.push_back(s.str());
            break;
        }
    }
    return faults;
}

struct ScreenSize {
    int w, h;
};

class ScreenShape : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        EngineOptions o = test::headlessOptions(false);
        o.windowWidth = GetParam().w;
        o.windowHeight = GetParam().h;
        engine = std::make_unique<Engine>(o);
        setLogQuiet(true);
        registerGameScenes();
        engine->loadScene("Shop");
    }
    void TearDown() override {
        engine.reset();
        setLogQuiet(false);
    }
    void seconds(double s) {
        for (long i = 0; i < std::lround(s * 60); ++i) engine->step(1.0f / 60.0f);
    }
    void tap(const std::string& address) {
        std::string why = engine->ui().tap(engine->scene(), address);
        ASSERT_TRUE(why.empty()) << why;
    }
    // Each barber's button lies under him: the middle of the button within `slack` canvas units
    // of where he stands, so no button sits under a neighbour.
    void expectButtonsUnderTheirBarbers(const char* screen, float slack) {
        auto* pool = engine->scene().findObjectOfType<barberPool>();
        auto* chairs = engine->scene().findObjectOfType<BarberChairManager>();
        ASSERT_TRUE(pool && chairs);
        for (int n = 1; n <= 3; ++n) {
            SceneObject* card = chairs->station(n)->BarberBTN_obj;
            ASSERT_TRUE(card);
            Rect r = card->getComponent<RectTransform>()->canvasRect();
            float standsAt = engine->worldToCanvas(pool->Barber_pos[static_cast<size_t>(n - 1)]).x;
            EXPECT_NEAR(r.center().x, standsAt, slack) << screen << ": the button of barber " << n;
            EXPECT_LT(r.w, 160) << screen << ": the button of barber " << n << " is wider than the stations are apart";
        }
    }
    void expectTidy(const char* screen) {
        int reachable = 0;
        for (const std::string& f : buttonFaults(*engine, reachable)) ADD_FAILURE() << screen << ": " << f;
        EXPECT_GT(reachable, 0) << screen << ": no button to press";
    }
    std::unique_ptr<Engine> engine;
};

TEST_P(ScreenShape, EveryVisibleButtonIsWhollyOnScreenAndUncovered) {
    // The canvas keeps the reference layout and grows in one direction only.
    Vec2 size = canvasShape().size;
    EXPECT_TRUE((size.x == kCanvasWidth && size.y >= kCanvasHeight) || (size.y == kCanvasHeight && size.x >= kCanvasWidth));
    seconds(2.8);
    expectTidy("main menu");
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu.BTN_StartGame"));
    seconds(1.5);
    expectTidy("upgrade shop");
    expectButtonsUnderTheirBarbers("upgrade shop", 40);
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu.BTN_StartGame"));
    seconds(12);
    expectTidy("open shop");
    expectButtonsUnderTheirBarbers("open shop", 2);
    ASSERT_NO_FATAL_FAILURE(tap("Barber[1].BTN_Barber"));
    seconds(6);
    ASSERT_NO_FATAL_FAILURE(tap("Barber[1].BTN_Barber"));
    seconds(1.5);
    expectTidy("close-up at the chair");
    ASSERT_NO_FATAL_FAILURE(tap("inGamePausePanel.BTN_Pause"));
    seconds(0.5);
    expectTidy("pause");
}

// The panels over the shop: the settings tab and its reset question, the help pages, the barber
// menu, each page of the shop panel, the day's report with its offer, and the abandon warning.
TEST_P(ScreenShape, EveryPanelsButtonsAreWhollyOnScreenAndUncovered) {
    seconds(2.8);
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu.BTN_Call_Settings"));
    seconds(0.8);
    expectTidy("settings tab");
    ASSERT_NO_FATAL_FAILURE(tap("resetGamePanel.BTN_Reset"));
    seconds(0.8);
    expectTidy("reset question");
    ASSERT_NO_FATAL_FAILURE(tap("resetGamePanel.BTN_BackReset"));
    seconds(0.8);
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu.BTN_Back_Settings"));
    seconds(0.8);
    ASSERT_NO_FATAL_FAILURE(tap("helpPanel.BTN_CallPanel"));
    seconds(0.8);
    for (const char* page : {"BarberButtons", "GameMode", "Manual", "Coins", "Catalogue"}) {
        ASSERT_NO_FATAL_FAILURE(tap(std::string("TabButtonHelp[") + page + "].OnPointerClick"));
        seconds(0.6);
        expectTidy((std::string("help page ") + page).c_str());
    }
    ASSERT_NO_FATAL_FAILURE(tap("helpPanel.BTN_ClosePanel"));
    seconds(0.8);
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu.BTN_StartGame"));
    seconds(1.5);
    ASSERT_NO_FATAL_FAILURE(tap("Barber[1].BTN_CallBarberMenu"));
    seconds(1);
    expectTidy("barber menu");
    ASSERT_NO_FATAL_FAILURE(tap("barberMenu.BarberMenu_MoveOUT"));
    seconds(1);
    ASSERT_NO_FATAL_FAILURE(tap("ShopPanel.BTN_CallShop"));
    seconds(1);
    for (const char* page : {"Shop", "HairStyles", "Tools", "Chairs"}) {
        ASSERT_NO_FATAL_FAILURE(tap(std::string("TabButton[") + page + "].OnPointerClick"));
        seconds(0.8);
        expectTidy((std::string("shop page ") + page).c_str());
    }
    ASSERT_NO_FATAL_FAILURE(tap("ShopPanel.BTN_CloseShop"));
    seconds(1);
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu.BTN_StartGame"));
    seconds(3);
    ASSERT_NO_FATAL_FAILURE(tap("inGamePausePanel.BTN_Pause"));
    seconds(0.5);
    ASSERT_NO_FATAL_FAILURE(tap("GameManager.BTN_StopDay"));
    seconds(0.8);
    expectTidy("abandon warning");
    ASSERT_NO_FATAL_FAILURE(tap("warningMessage.Move_OUT"));
    seconds(0.8);
    // The rest of the day, to its report: the clock's last step, then the shop empties.
    GameManager::GET->Currenttime_val = 21;
    for (int i = 0; i < 120 && GameManager::GET->barState != BarSates::CloseDay; ++i) seconds(1);
    ASSERT_EQ(GameManager::GET->barState, BarSates::CloseDay);
    seconds(1.5);
    expectTidy("report and offer");
}

INSTANTIATE_TEST_SUITE_P(Aspects, ScreenShape,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080}, ScreenSize{1024, 768},
                                           ScreenSize{2560, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// The canvas for screens of every shape: the reference fits, nothing is cut, and a shape
// beyond the range keeps the widest or narrowest canvas (the rest of the screen is bars).
TEST(CanvasShape, GrowsTheReferenceInOneDirectionWithinTheRange) {
    struct Case {
        int w, h;
        float cw, ch;
    };
    const Case kCases[] = {
        {1280, 720, 1280, 720}, {2560, 1440, 1280, 720}, {2340, 1080, 1560, 720},
        {1024, 768, 1280, 960}, {2560, 1080, 1680, 720},  {3840, 1080, 1680, 720},
        {1000, 1000, 1280, 960},
    };
    for (const Case& c : kCases) {
        Vec2 s = canvasShapeFor(c.w, c.h).size;
        EXPECT_NEAR(s.x, c.cw, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(s.y, c.ch, 0.01f) << c.w << "x" << c.h;
        Rect vp = UiSystem::viewport(c.w, c.h);
        // The drawn area keeps the canvas's shape and fills the screen in at least one direction.
        EXPECT_NEAR(vp.w / vp.h, s.x / s.y, 0.01f);
        EXPECT_TRUE(std::abs(vp.w - c.w) < 0.5f || std::abs(vp.h - c.h) < 0.5f);
    }
}

TEST(CanvasShape, TheSafeAreaIsKeptClearExceptByScreenCovers) {
    EngineOptions o = test::headlessOptions(false);
    o.windowWidth = 2340;
    o.windowHeight = 1080;
    o.safeArea = {40, 0, 60, 10};
    Engine engine(o);
    SceneObject *corner = nullptr, *cover = nullptr, *nested = nullptr;
    engine.registerScene("t", [&](Scene& s) {
        SceneObject& root = s.createObject("canvas");
        root.addComponent<RectTransform>().stretch();
        root.addComponent<Canvas>();
        corner = &s.createObject("corner", &root);
        corner->addComponent<RectTransform>().anchorAt({1, 1}, {0, 0}, {100, 50}, {1, 1});
        cover = &s.createObject("cover", &root);
        auto& rt = cover->addComponent<RectTransform>();
        rt.stretch();
        rt.fillsScreen = true;
        nested = &s.createObject("nested", cover);
        nested->addComponent<RectTransform>().anchorAt({0, 0}, {0, 0}, {10, 10}, {0, 0});
    });
    engine.loadScene("t");
    engine.step(1.0f / 60.0f);
    Rect c = corner->getComponent<RectTransform>()->canvasRect();
    EXPECT_FLOAT_EQ(c.x + c.w, 1560 - 60);  // bottom-right corner, inside the margins
    EXPECT_FLOAT_EQ(c.y + c.h, 720 - 10);
    Rect f = cover->getComponent<RectTransform>()->canvasRect();
    EXPECT_FLOAT_EQ(f.x, 0);
    EXPECT_FLOAT_EQ(f.w, 1560);
    EXPECT_FLOAT_EQ(f.h, 720);
    Rect n = nested->getComponent<RectTransform>()->canvasRect();
    EXPECT_FLOAT_EQ(n.x, 0);
    EXPECT_FLOAT_EQ(n.y, 0);
}

}  // namespace
