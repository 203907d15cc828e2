// The blur behind panels, the pause panel, the exit routine, closing the window, and the
// back key.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "barbers/Barber.h"
#include "daycycle/ExistGame.h"
#include "daycycle/GameManager.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/inGamePausePanel.h"
#include "scenes/BackKey.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "frontend/MainMenu.h"
#include "frontend/setLanguage.h"
#include "frontend/warningMessage.h"
#include "persistence/Saves.h"
#include "scenes/ShopScene.h"
#include "platform/Ui.h"
#include "shop/BarberChairManager.h"
#include "shop/ShopPanel.h"
#include "ui_motion/GUITween.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

SceneObject& panelObject(Scene& s, const char* name) {
    SceneObject& o = s.createObject(name);
    o.addComponent<RectTransform>();
    o.addComponent<CanvasGroup>();
    return o;
}

struct PauseFixture {
    TestEngine t;
    GameManager* gm = nullptr;
    inGamePausePanel* pause = nullptr;
    ExistGame* exit = nullptr;
    BackKey* back = nullptr;
    ShopPanel* shop = nullptr;
    warningMessage* warning = nullptr;
    Barber* station1 = nullptr;
    TextLabel* exitText = nullptr;
    std::vector<std::string> saved;

    PauseFixture() {
        t.build([this](Scene& s) {
            tw::test::addSounds(s, {"click_sfx", "error_sfx", "swoosh_sfx", "back_sfx"});
            auto& saves = s.createObject("saves").addComponent<Saves>();
            saves.onSavePlayerData.subscribe(this, 1, [this] { saved.push_back("player"); });
            saves.onSaveShopDecorations.subscribe(this, 2, [this] { saved.push_back("decorations"); });
            saves.onSaveBarberCharData.subscribe(this, 3, [this] { saved.push_back("barbers"); });
            auto& lang = s.createObject("lang").addComponent<setLanguage>();
            Words en;
            en.savingYourBarbershopData = "Saving your barbershop...";
            en.returnToShop_txt = "Back to Shop";
            en.continue_txt = "Continue";
            lang._language = {en};
            s.createObject("progress").addComponent<PlayerDays>();
            s.createObject("menu").addComponent<MainMenu>();
            ShopBuild stations(s);  // the stations as the game builds them
            buildStations(stations);
            station1 = stations.chairs->station(1);
            gm = &s.createObject("gm").addComponent<GameManager>();
            gm->Blur_OBJ = &panelObject(s, "blur");
            gm->Blur_OBJ->setActive(false);
            gm->BarberSetUP_OBJ = &panelObject(s, "setup");
            SceneObject& pauseObj = panelObject(s, "pause");
            pause = &pauseObj.addComponent<inGamePausePanel>();
            pause->_gameObject = &pauseObj;
            gm->PauseMenu_obj = &pauseObj;
            SceneObject& shopObj = panelObject(s, "shop");
            shop = &shopObj.addComponent<ShopPanel>();
            shop->_gameObject = &shopObj;
            shopObj.setActive(false);
            SceneObject& warnObj = panelObject(s, "warning");
            warning = &s.createObject("warningMessage").addComponent<warningMessage>();
            warning->_gameObject_obj = &warnObj;
            warnObj.setActive(false);
            SceneObject& exitPanel = panelObject(s, "exitPanel");
            auto& tween = exitPanel.addComponent<GUITween>();
            tween._gameObject = &exitPanel;
            tween.canvasgroupA = exitPanel.getComponent<CanvasGroup>();
            tween.motion = TweenMotion::Scale;
            exitPanel.transform.localScale = {0, 0, 0};
            exitPanel.setActive(false);
            SceneObject& exitLabel = s.createObject("exitText", &exitPanel);
            exitLabel.addComponent<RectTransform>();
            exitText = &exitLabel.addComponent<TextLabel>();
            SceneObject& exitObj = s.createObject("exit");
            exit = &exitObj.addComponent<ExistGame>();
            exit->gep = {&tween, exitText};
            back = &s.createObject("back").addComponent<BackKey>();
        });
        t.frames(1);
        gm->LoadGameManager();
        MainMenu::GET->dataLoaded = true;
        gm->barState = BarSates::Barbershop_Upgrade;
    }
    std::string lastSound() {
        auto& h = t.engine.audio().history();
        return h.empty() ? "" : h.back().clip;
    }
    bool quit() { return t.engine.os().quitRequested(); }
    void key(const char* name) {
        t.engine.queueInput({InputEvent::Kind::Key, {}, name, 0});
        t.frames(1);
    }
};

}  // namespace

TEST(Blur, HidingItBeforeItHasFadedInLeavesItShownWhileItFadesIn) {
    PauseFixture f;
    f.gm->ShowBlur();
    f.t.seconds(0.1);
    f.gm->HideBlur();
    // The hide does not cut the fade-in short: the overlay stays and keeps brightening.
    EXPECT_TRUE(f.gm->Blur_OBJ->activeSelf());
    float before = f.gm->Blur_OBJ->getComponent<CanvasGroup>()->alpha;
    f.t.seconds(0.1);
    EXPECT_TRUE(f.gm->Blur_OBJ->activeSelf());
    EXPECT_GT(f.gm->Blur_OBJ->getComponent<CanvasGroup>()->alpha, before);
    // Once shown, a hide fades it out and hides it; a hide of a hidden overlay does nothing.
    f.t.seconds(0.5);
    f.gm->HideBlur();
    f.t.seconds(0.3);
    EXPECT_FALSE(f.gm->Blur_OBJ->activeSelf());
    EXPECT_FALSE(f.gm->showBlur);
    f.gm->HideBlur();
    EXPECT_FALSE(f.gm->Blur_OBJ->activeSelf());
}

// A hide asked for while the overlay still fades in once did nothing, and a panel closed
// within its fade left the blur over the screen for good: the hide follows the fade.
TEST(Blur, HidingItBeforeItHasFadedInHidesItOnceFadedIn) {
    PauseFixture f;
    f.gm->ShowBlur();
    f.t.seconds(0.1);
    f.gm->HideBlur();
    f.t.seconds(0.6);
    EXPECT_FALSE(f.gm->Blur_OBJ->activeSelf());
    EXPECT_FALSE(f.gm->showBlur);
    // Shown again after such a hide, it stays.
    f.gm->ShowBlur();
    f.t.seconds(0.5);
    EXPECT_TRUE(f.gm->Blur_OBJ->activeSelf());
    EXPECT_FLOAT_EQ(f.gm->Blur_OBJ->getComponent<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(f.gm->showBlur);
    // A hide and a show in one breath: the later show wins.
    f.gm->HideBlur();
    f.gm->ShowBlur();
    f.t.seconds(0.6);
    EXPECT_TRUE(f.gm->Blur_OBJ->activeSelf());
}

TEST(Pause, RefusedOutsideAnOpenDayAndAfterSix) {
    PauseFixture f;
    for (BarSates s : {BarSates::Barbershop_Upgrade, BarSates::StopDay, BarSates::CloseDay}) {
        f.gm->barState = s;
        f.pause->BTN_Pause();
        f.t.seconds(0.5);
        EXPECT_EQ(f.lastSound(), "error_sfx.wav") << toString(s);
        EXPECT_FALSE(f.gm->PauseMenu_obj->activeSelf()) << toString(s);
        EXPECT_EQ(f.t.engine.time().timeScale, 1) << toString(s);
    }
}

TEST(Pause, TimeStopsWhenThePanelHasFadedInAndEverythingStandsStill) {
    PauseFixture f;
    f.gm->StartBusiness();
    f.t.seconds(12);
    int clock = f.gm->Currenttime_val;
    SceneObject& door = f.t.engine.scene().createObject("door");
    f.gm->leftDoor_obj = &door;
    f.gm->LeftDoorOpen = {-5, 0, 0};
    f.gm->OpenBarberDoors();
    int ticks = 0;
    f.station1->invokeRepeating("tick", 0.1f, 0.1f, [&ticks] { ++ticks; });
    f.t.seconds(0.1);
    f.pause->BTN_Pause();
    EXPECT_TRUE(f.gm->PauseMenu_obj->activeSelf());
    f.t.seconds(0.1);
    EXPECT_EQ(f.t.engine.time().timeScale, 1) << "still fading in";
    f.t.seconds(0.2);
    ASSERT_EQ(f.t.engine.time().timeScale, 0);
    float doorX = door.transform.localPosition.x;
    int ticksAtPause = ticks;
    f.t.seconds(30);
    EXPECT_EQ(f.gm->Currenttime_val, clock);
    EXPECT_EQ(door.transform.localPosition.x, doorX);
    EXPECT_EQ(ticks, ticksAtPause);
    EXPECT_TRUE(f.gm->isDoorOpen) << "the doors' closing wait stands still too";
    f.pause->BTN_UnPause();
    EXPECT_EQ(f.t.engine.time().timeScale, 1);
    f.t.seconds(0.3);
    EXPECT_FALSE(f.gm->PauseMenu_obj->activeSelf());
    f.t.seconds(1);
    EXPECT_GT(ticks, ticksAtPause);
}

TEST(Pause, WhileZoomedInTheSetUpPanelHidesAndComesBack) {
    PauseFixture f;
    f.gm->StartBusiness();
    f.station1->isBarberZoomIN = true;
    f.gm->BarberSetUP_OBJ->setActive(true);
    f.pause->BTN_Pause();
    EXPECT_FALSE(f.gm->BarberSetUP_OBJ->activeSelf());
    f.t.seconds(0.5);
    f.pause->BTN_UnPause();
    EXPECT_TRUE(f.gm->BarberSetUP_OBJ->activeSelf());
    // Not zoomed in: the set-up panel is left as it is.
    f.station1->isBarberZoomIN = false;
    f.gm->BarberSetUP_OBJ->setActive(false);
    f.pause->BTN_Pause();
    f.t.seconds(0.5);
    f.pause->BTN_UnPause();
    EXPECT_FALSE(f.gm->BarberSetUP_OBJ->activeSelf());
}

TEST(Exit, SavesAtOnceShowsThePanelAndQuitsAfterTwoSeconds) {
    PauseFixture f;
    f.exit->Exit();
    EXPECT_EQ(f.saved, (std::vector<std::string>{"player", "decorations", "barbers"}));
    EXPECT_EQ(f.exitText->text, "Saving your barbershop...");
    EXPECT_TRUE(f.exit->gep.panel->_gameObject->activeSelf());
    f.exit->Exit();  // a second press neither saves again nor restarts the wait
    EXPECT_EQ(f.saved.size(), 3u);
    f.t.seconds(1.9);
    EXPECT_FALSE(f.quit());
    f.t.seconds(0.2);
    EXPECT_TRUE(f.quit());
}

TEST(Exit, QuitsAfterTwoSecondsEvenWhenTheGameIsPausedMeanwhile) {
    // The play button stays reachable while the exit panel grows: a day started and paused
    // under the panel stopped game time, and with it the wait, so the game never quit and the
    // panel covered the pause panel's buttons.
    PauseFixture f;
    f.exit->Exit();
    f.t.seconds(0.3);
    f.t.engine.time().timeScale = 0;
    f.t.seconds(1.6);
    EXPECT_FALSE(f.quit());
    f.t.seconds(0.2);
    EXPECT_TRUE(f.quit());
}

// Under the saving panel the upgrade view's buttons still took presses: a day started there
// was cut off two seconds later by the quit, after the save.
TEST(Exit, NothingUnderTheSavingPanelTakesAPress) {
    tw::test::TestEngine t;
    registerGameScenes();
    t.engine.loadScene("Shop");
    t.seconds(2.8);
    auto tap = [&](const char* address) { return t.engine.ui().tap(t.engine.scene(), address); };
    ASSERT_EQ(tap("MainMenu.BTN_StartGame"), "");
    t.seconds(1);
    ASSERT_EQ(tap("ExistGame.Exit"), "");
    for (double wait : {0.0, 0.3, 1.2}) {  // at once, while the panel grows, once it has grown
        t.seconds(wait);
        for (const char* address : {"MainMenu.BTN_StartGame", "ShopPanel.BTN_CallShop", "Barber[1].BTN_CallBarberMenu",
                                    "GameDifficulty.BTN_Right_GM"})
            EXPECT_NE(tap(address), "") << address << " took a press under the saving panel";
    }
    EXPECT_EQ(GameManager::GET->barState, BarSates::Barbershop_Upgrade);
}

TEST(Exit, ClosingTheWindowBetweenDaysSavesAsTheExitWouldOnTheReportTheBarbersDayAndDuringADayNothing) {
    struct Case {
        BarSates state;
        bool loaded;
        size_t saves;
    };
    for (auto k : std::vector<Case>{{BarSates::Barbershop_Upgrade, true, 3},
                                    {BarSates::MainMenu, true, 3},
                                    {BarSates::MainMenu, false, 0},  // still loading: nothing to keep yet
                                    {BarSates::toMainMenu, false, 0},
                                    {BarSates::StartDay, true, 0},
                                    {BarSates::StopDay, true, 0},
                                    {BarSates::CloseDay, true, 1}}) {  // on the report: the barbers' day
        PauseFixture f;
        f.gm->barState = k.state;
        MainMenu::GET->dataLoaded = k.loaded;
        f.t.engine.queueInput({InputEvent::Kind::Quit, {}, "", 0});
        f.t.frames(1);
        EXPECT_TRUE(f.quit());
        EXPECT_EQ(f.saved.size(), k.saves) << toString(k.state) << " loaded " << k.loaded;
    }
    // Sent to the background between days: saved, and the game goes on.
    PauseFixture f;
    f.t.engine.queueInput({InputEvent::Kind::Background, {}, "", 0});
    f.t.frames(1);
    EXPECT_EQ(f.saved.size(), 3u);
    EXPECT_FALSE(f.quit());
}

TEST(BackKey, ClosesTheTopmostPanelPausesADayAndLeavesFromTheUpgradeView) {
    PauseFixture f;
    // A running day: back pauses, back again continues.
    f.gm->StartBusiness();
    EXPECT_STREQ(f.back->nextAction(), "Pause");
    f.key("Escape");
    f.t.seconds(0.3);
    EXPECT_EQ(f.t.engine.time().timeScale, 0);
    EXPECT_STREQ(f.back->nextAction(), "UnPause");
    f.key("Escape");
    EXPECT_EQ(f.t.engine.time().timeScale, 1);
    f.t.seconds(0.3);
    // Zoomed in: back zooms out first.
    f.station1->isBarberZoomIN = true;
    EXPECT_STREQ(f.back->nextAction(), "ZoomOut");
    f.station1->isBarberZoomIN = false;
    // The abandon warning sits over everything.
    f.warning->Move_IN();
    EXPECT_STREQ(f.back->nextAction(), "CloseWarning");
    f.key("Escape");
    f.t.seconds(0.3);
    EXPECT_FALSE(f.warning->_gameObject_obj->activeSelf());
    // The report closes with its own button only.
    f.gm->barState = BarSates::CloseDay;
    EXPECT_STREQ(f.back->nextAction(), "");
    // Between days: the shop panel closes, then the game leaves through the exit panel.
    f.gm->barState = BarSates::Barbershop_Upgrade;
    f.shop->ShopUI_MoveIn();
    EXPECT_STREQ(f.back->nextAction(), "CloseShop");
    f.key("Escape");
    f.t.seconds(0.3);
    EXPECT_FALSE(f.shop->isOpen());
    EXPECT_TRUE(f.saved.empty());
    f.key("Escape");
    EXPECT_EQ(f.saved.size(), 3u);
    EXPECT_STREQ(f.back->nextAction(), "") << "leaving: nothing more to do";
    f.t.seconds(2.1);
    EXPECT_TRUE(f.quit());
}
