// The intro: the logo's two seconds, the age panel asked once per device, the loading panel,
// the advertising settings the age gives, and the load of the shop; also the intro loaded
// again in the same run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestEngine.h"
#include "ads_social/AdsManager.h"
#include "frontend/AgeSelection.h"
#include "frontend/Agreements.h"
#include "frontend/LoadingScreen.h"
#include "frontend/LogoAnimator.h"
#include "frontend/dontDestroy.h"
#include "platform/Ui.h"
#include "scenes/ShopScene.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

const char* const kAgreementKey = "Trimsworth2AgreementCheck";

struct Intro {
    TestEngine t;
    explicit Intro(bool gameExists = true) {
        // A game on the device: the shop the intro hands over to loads it instead of making a
        // new one (a brand-new install's own start is the scenario's).
        if (gameExists) t.engine.settings().setInt("isNewGame", 1);
        registerGameScenes();
        t.engine.loadScene("Intro");
    }
    LogoAnimator& logo() { return *LogoAnimator::GET; }
    bool agePanelShown() { return Agreements::GET && Agreements::GET->AgeChecker_obj->activeSelf(); }
    Slider& slider() { return *Agreements::GET->AgeSelect->slider; }
    std::string ageLabel() { return Agreements::GET->AgeSelect->Age->text; }
    void key(const char* name) {
        t.engine.queueInput({InputEvent::Kind::Key, {}, name, 0});
        t.frames(1);
    }
    std::string scene() { return t.engine.scene().name(); }
};

}  // namespace

TEST(AgeSelection, TheLabelIsTheValueTimesAHundredWithHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        const char* label;
    } cases[] = {{0.13f, "13"}, {0.125f, "12"}, {0.145f, "14"}, {0.375f, "38"}, {0.625f, "62"},
                 {0.875f, "88"}, {0.14f, "14"}, {0.05f, "5"},   {0.99f, "99"},  {0.0f, "0"}};
    AgeSelection select;
    TextLabel label;
    select.Age = &label;
    for (auto& c : cases) {
        select.SetText(c.value);
        EXPECT_EQ(label.text, c.label) << c.value;
    }
}

TEST(Intro, TheLogoFadesInAndOutOverASecondEachThenTheAgePanelAsksOnce) {
    Intro in;
    SceneObject& logo = in.logo().object();
    in.t.seconds(0.5);
    EXPECT_NEAR(Tweens::readAlpha(logo), 0.5f, 0.03f);
    in.t.seconds(0.5);
    EXPECT_NEAR(Tweens::readAlpha(logo), 1.0f, 0.02f);
    EXPECT_NEAR(logo.transform.localScale.x, in.logo().Idle_tr.x, 0.01f);
    EXPECT_FALSE(in.agePanelShown());
    in.t.seconds(0.5);
    EXPECT_NEAR(Tweens::readAlpha(logo), 0.5f, 0.03f);
    in.t.seconds(0.55);
    EXPECT_NEAR(Tweens::readAlpha(logo), 0.0f, 0.02f);
    EXPECT_NEAR(logo.transform.localScale.x, in.logo().FadeOut_tr.x, 0.01f);
    ASSERT_TRUE(in.agePanelShown());
    EXPECT_EQ(Agreements::GET->Header_Text->text, "Select Your Age");
    // The player thinks it over: nothing moves on by itself.
    in.t.seconds(5);
    EXPECT_TRUE(in.agePanelShown());
    EXPECT_EQ(in.scene(), "Intro");
    EXPECT_FALSE(LoadingScreen::ls->panel->activeSelf());
}

TEST(Intro, TheArrowKeysMoveTheAgeAYearAPressWithinTheSlider) {
    Intro in;
    in.t.seconds(2.1);
    ASSERT_TRUE(in.agePanelShown());
    EXPECT_EQ(in.ageLabel(), "5");
    in.key("Left");  // already the youngest the slider offers
    EXPECT_EQ(in.ageLabel(), "5");
    for (int i = 0; i < 9; ++i) in.key("Right");
    EXPECT_EQ(in.ageLabel(), "14");
    in.key("Left");
    EXPECT_EQ(in.ageLabel(), "13");
    in.slider().setValue(0.987f);  // as a drag would leave it, between two years
    in.key("Right");
    EXPECT_EQ(in.ageLabel(), "99");
}

TEST(Intro, UnderFourteenIsTreatedAsAChildAndTheAnswerIsAskedOnlyOnce) {
    for (int age : {5, 13, 14, 15, 40}) {
        Intro in;
        in.t.seconds(2.1);
        ASSERT_TRUE(in.agePanelShown());
        in.slider().setValue(static_cast<float>(age) / 100.0f);
        EXPECT_EQ(in.ageLabel(), std::to_string(age));
        ASSERT_EQ(in.t.engine.ui().tap(in.t.engine.scene(), "Agreements.BTN_ContiueAge"), "");
        EXPECT_EQ(Agreements::GET->Age, age);
        EXPECT_EQ(AdsManager::ads->childDirected, age < 14) << age;
        auto& store = in.t.engine.settings();
        EXPECT_EQ(store.getString(kAgreementKey), kAgreementKey);
        // A second press while the loading panel comes does not load twice.
        EXPECT_NE(in.t.engine.ui().tap(in.t.engine.scene(), "Agreements.BTN_ContiueAge"), "");
        in.t.frames(1);
        EXPECT_TRUE(LoadingScreen::ls->panel->activeSelf());
        EXPECT_EQ(LoadingScreen::ls->ls_txt->text, "Loading Your Barbershop");
        EXPECT_FALSE(AdsManager::ads->initialized());
        in.t.seconds(0.45);
        EXPECT_EQ(in.scene(), "Intro");
        in.t.seconds(0.1);
        EXPECT_EQ(in.scene(), "Shop");
        EXPECT_TRUE(AdsManager::ads->initialized());

        // The next start on this device: the logo, then straight to the loading panel.
        in.t.engine.loadScene("Intro");
        in.t.frames(1);
        ASSERT_EQ(in.scene(), "Intro");
        in.t.seconds(1.95);
        EXPECT_EQ(in.logo().stage(), LogoAnimator::Stage::FadeOut);
        in.t.seconds(0.1);
        EXPECT_FALSE(in.agePanelShown());
        EXPECT_EQ(in.logo().stage(), LogoAnimator::Stage::Loading);
        EXPECT_TRUE(LoadingScreen::ls->panel->activeSelf());
        in.t.seconds(0.5);
        EXPECT_EQ(in.scene(), "Shop");
    }
}

// A later start skips the question but must still treat a child as one: the treatment is
// kept with the agreement, and an agreement kept without it counts as a child's.
TEST(Intro, ALaterStartKeepsTheTreatmentTheAgeGave) {
    for (int age : {13, 14}) {
        Intro first;
        first.t.seconds(2.1);
        first.slider().setValue(static_cast<float>(age) / 100.0f);
        ASSERT_EQ(first.t.engine.ui().tap(first.t.engine.scene(), "Agreements.BTN_ContiueAge"), "");
        ASSERT_TRUE(first.t.engine.settings().hasKey("Trimsworth2ChildDirected"));
        EXPECT_EQ(first.t.engine.settings().getInt("Trimsworth2ChildDirected"), age < 14 ? 1 : 0) << age;
    }
    struct Case { const char* stored; bool child; };
    for (const Case c : {Case{"1", true}, Case{"0", false}, Case{nullptr, true}}) {
        TestEngine t;
        t.engine.settings().setInt("isNewGame", 1);
        t.engine.settings().setString(kAgreementKey, kAgreementKey);
        if (c.stored) t.engine.settings().setInt("Trimsworth2ChildDirected", std::atoi(c.stored));
        registerGameScenes();
        t.engine.loadScene("Intro");
        // Something other than the stored answer first, so the test sees the start set it.
        AdsManager::ads->setChildDirected(!c.child);
        t.seconds(2.1);
        EXPECT_FALSE(Agreements::GET->AgeChecker_obj->activeSelf());
        EXPECT_EQ(AdsManager::ads->childDirected, c.child) << (c.stored ? c.stored : "none");
    }
}

TEST(Intro, LoadedAgainTheAdvertisingWrapperIsStillTheOneFromTheFirstStart) {
    Intro in;
    ASSERT_NE(AdsManager::ads, nullptr);
    AdsManager* first = AdsManager::ads;
    SceneObject* keeper = &dontDestroy::instance->object();
    in.t.engine.settings().setString(kAgreementKey, kAgreementKey);
    for (const char* next : {"Intro", "Intro", "Shop", "Intro"}) {
        in.t.engine.loadScene(next);
        in.t.frames(2);
        ASSERT_EQ(in.scene(), next);
        Scene& s = in.t.engine.scene();
        EXPECT_EQ(s.findObjectsOfType<AdsManager>(true).size(), 1u) << next;
        EXPECT_EQ(s.findObjectsOfType<dontDestroy>(true).size(), 1u) << next;
        EXPECT_EQ(AdsManager::ads, first) << next;
        EXPECT_EQ(&dontDestroy::instance->object(), keeper);
    }
    in.t.seconds(2.6);
    EXPECT_EQ(in.scene(), "Shop");
    EXPECT_TRUE(first->initialized());
}
