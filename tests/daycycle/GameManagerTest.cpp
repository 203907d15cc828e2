// The day cycle: clock, doors, counters, the end-of-day watch and abandoning a day.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestEngine.h"
#include "barbers/Barber.h"
#include "daycycle/GameEvents.h"
#include "daycycle/GameManager.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/doorSignRotate.h"
#include "frontend/MainMenu.h"
#include "frontend/setLanguage.h"
#include "platform/Ui.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "shop/BarberChairManager.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

// The day controller with the few companions it talks to.
struct DayFixture {
    TestEngine t;
    GameManager* gm = nullptr;
    TextLabel* clock = nullptr;
    doorSignRotate* sign = nullptr;
    BarberChairManager* chairs = nullptr;
    int closeShopRaised = 0;

    DayFixture() {
        t.build([this](Scene& s) {
            auto& events = s.createObject("events").addComponent<GameEvents>();
            events.onCloseShop.subscribe(&events, 1, [this] { ++closeShopRaised; });
            auto& lang = s.createObject("lang").addComponent<setLanguage>();
            Words en;
            en.closed_txt = "CLOSED";
            en.welcome_txt = "Welcome";
            lang._language = {en};
            s.createObject("progress").addComponent<PlayerDays>();
            s.createObject("menu").addComponent<MainMenu>();
            // The three stations as the game builds them, the first chair unlocked.
            ShopBuild build(s);
            buildStations(build);
            chairs = build.chairs;
            tw::test::addSounds(s, {"slidingGlassDoorOpening_sfx", "storeDoorChime_sfx"});
            SceneObject& g = s.createObject("gm");
            gm = &g.addComponent<GameManager>();
            SceneObject& label = s.createObject("clock");
            label.addComponent<RectTransform>();
            clock = &label.addComponent<TextLabel>();
            gm->TimeUI_tmptxt = clock;
            gm->leftDoor_obj = &s.createObject("left");
            gm->rightDoor_obj = &s.createObject("right");
            gm->LeftDoorClose = {-4.5f, 0, 0};
            gm->LeftDoorOpen = {-5.5f, 0, 0};
            gm->RightDoorClose = {-3.5f, 0, 0};
            gm->RightDoorOpen = {-2.5f, 0, 0};
            gm->leftDoor_obj->transform.localPosition = gm->LeftDoorClose;
            gm->rightDoor_obj->transform.localPosition = gm->RightDoorClose;
            sign = &s.createObject("sign").addComponent<doorSignRotate>();
            gm->doorSign = sign;
        });
        t.frames(1);
        gm->LoadGameManager();
        MainMenu::GET->CallUpgradeShop();
    }
    void openDay() { gm->StartBusiness(); }
    int day() const { return PlayerDays::d->CurrentDay_val; }
};

}  // namespace

TEST(DayCycle, TheClockRunsFromEightToSixInHalfHoursOfTenSeconds) {
    DayFixture f;
    f.openDay();
    EXPECT_EQ(f.gm->barState, BarSates::StartDay);
    struct Step {
        double at;  // seconds since the day opened
        const char* clock;
        BarSates state;
    };
    // Checked between ticks, half way through each step.
    std::vector<Step> steps = {{5, "08h00", BarSates::StartDay},   {15, "08h30", BarSates::StartDay},
                               {25, "09h00", BarSates::StartDay},  {95, "12h30", BarSates::StartDay},
                               {185, "17h00", BarSates::StartDay}, {195, "17h30", BarSates::StartDay},
                               {201, "CLOSED", BarSates::StopDay}};
    double now = 0;
    for (auto& s : steps) {
        f.t.seconds(s.at - now);
        now = s.at;
        f.t.frames(1);
        EXPECT_EQ(f.clock->text, s.clock) << "at " << s.at << " s";
        EXPECT_EQ(f.gm->barState, s.state) << "at " << s.at << " s";
    }
    EXPECT_EQ(f.gm->Currenttime_val, 0);
    // No customers and no unpaid chair: the first 2-second check closes the day.
    f.t.seconds(2.1);
    EXPECT_EQ(f.gm->barState, BarSates::CloseDay);
    EXPECT_EQ(f.clock->text, "CLOSED");
}

TEST(DayCycle, SixOClockShowsForTheStepThatStopsTheDay) {
    DayFixture f;
    f.gm->barState = BarSates::StartDay;
    f.gm->Currenttime_val = 21;
    f.gm->TimeUI();
    EXPECT_EQ(f.clock->text, "18h00");
    EXPECT_EQ(f.gm->Currenttime_val, 0);
    EXPECT_EQ(f.gm->barState, BarSates::StopDay);
    f.gm->Currenttime_val = 7;
    f.gm->TimeUI();  // nothing is written once the day has stopped
    EXPECT_EQ(f.clock->text, "18h00");
}

TEST(DayCycle, TheDayWaitsForTheLastCustomerAndTheLastPayment) {
    DayFixture f;
    f.openDay();
    f.gm->TotalCustomersLeft = 1;
    f.t.seconds(201);
    EXPECT_EQ(f.gm->barState, BarSates::StopDay);
    f.t.seconds(10);
    EXPECT_EQ(f.gm->barState, BarSates::StopDay);  // a customer is still inside
    f.gm->TotalCustomersLeft = 0;
    f.gm->bank = 10;
    f.t.seconds(4);
    EXPECT_EQ(f.gm->barState, BarSates::StopDay);  // a barber is still to be paid
    f.gm->bank = 0;
    f.t.seconds(2.05);
    EXPECT_EQ(f.gm->barState, BarSates::CloseDay);
}

TEST(DayCycle, CountersAreBroughtBackIntoRangeOnTheNextFrame) {
    struct Case {
        float bank;
        int waiting, left;
        float bankAfter;
        int waitingAfter, leftAfter;
    };
    DayFixture f;
    for (auto c : std::vector<Case>{{-5, -1, -3, 0, 0, 0}, {20, 91, 95, 20, 90, 90}, {10, 4, 7, 10, 4, 7}}) {
        f.gm->bank = c.bank;
        f.gm->TotalCustomersWaiting = c.waiting;
        f.gm->TotalCustomersLeft = c.left;
        f.t.frames(1);
        EXPECT_EQ(f.gm->bank, c.bankAfter);
        EXPECT_EQ(f.gm->TotalCustomersWaiting, c.waitingAfter);
        EXPECT_EQ(f.gm->TotalCustomersLeft, c.leftAfter);
    }
}

TEST(DayCycle, DoorsCloseTwoSecondsAfterTheyFirstOpened) {
    DayFixture f;
    f.openDay();
    f.gm->OpenBarberDoors();
    EXPECT_TRUE(f.gm->isDoorOpen);
    f.t.seconds(1.5);
    EXPECT_FLOAT_EQ(f.gm->leftDoor_obj->transform.localPosition.x, -5.5f);
    f.gm->OpenBarberDoors();  // a second customer passes: the closing time is not extended
    f.t.seconds(0.55);
    EXPECT_FALSE(f.gm->isDoorOpen);
    f.t.seconds(1.1);
    EXPECT_FLOAT_EQ(f.gm->leftDoor_obj->transform.localPosition.x, -4.5f);
    EXPECT_FLOAT_EQ(f.gm->rightDoor_obj->transform.localPosition.x, -3.5f);
}

// The doors' slide is heard once as a customer passes, on the way open: sliding again as they
// shut two seconds later doubled the sound heard most often all day.
TEST(DayCycle, ACustomerPassingTheDoorsIsHeardOnce) {
    DayFixture f;
    f.openDay();
    auto played = [&](const std::string& clip) {
        const auto& h = f.t.engine.audio().history();
        return std::count_if(h.begin(), h.end(), [&](const auto& r) { return r.clip == clip; });
    };
    for (int pass = 1; pass <= 2; ++pass) {
        f.gm->OpenBarberDoors();
        f.t.seconds(3.5);  // open, two seconds, shut
        EXPECT_FALSE(f.gm->isDoorOpen);
        EXPECT_EQ(played("slidingGlassDoorOpening_sfx.wav"), pass);
        EXPECT_EQ(played("storeDoorChime_sfx.wav"), pass);
    }
}

TEST(DayCycle, AbandoningADayReturnsTheDayCounterAndOpensTheUpgradeShop) {
    DayFixture f;
    int before = f.day();
    f.openDay();
    EXPECT_EQ(f.day(), before + 1);
    f.t.seconds(35);
    f.gm->bank = 10;
    f.chairs->barber1Data->barberDayExp = 12;
    f.chairs->barber2Data->barberDayExp = 5;  // chair 2 is locked: left as it was
    f.gm->CloseTheShop();
    EXPECT_EQ(f.day(), before);
    EXPECT_EQ(f.gm->barState, BarSates::Barbershop_Upgrade);
    EXPECT_EQ(f.gm->bank, 0);
    EXPECT_EQ(f.chairs->barber1Data->barberDayExp, 0);
    EXPECT_EQ(f.chairs->barber2Data->barberDayExp, 5);
    EXPECT_EQ(f.closeShopRaised, 1);
    // The abandoned day's watch and clock end at their next check.
    f.t.seconds(20);
    EXPECT_EQ(f.gm->barState, BarSates::Barbershop_Upgrade);
}

TEST(DayCycle, ADayOpenedRightAfterAnAbandonedOneKeepsOneClock) {
    DayFixture f;
    f.openDay();
    f.t.seconds(5);
    f.gm->CloseTheShop();
    f.t.seconds(1);
    f.openDay();  // the old day's tick, due 4 s from now, is still waiting
    f.t.seconds(9.5);
    EXPECT_EQ(f.clock->text, "08h00");  // the old tick must not move the new day's clock
    f.t.seconds(5);
    EXPECT_EQ(f.clock->text, "08h30");
    f.t.seconds(10);
    EXPECT_EQ(f.clock->text, "09h00");
}

TEST(DayCycle, AtSixWhileZoomedInTheSignDoesNotAnnounceClosed) {
    for (bool zoomed : {false, true}) {
        DayFixture f;
        f.openDay();
        f.chairs->barber2Data->isBarberZoomIN = zoomed;
        f.t.seconds(200.2);
        EXPECT_EQ(f.gm->barState, BarSates::StopDay);
        f.t.seconds(0.4);  // the announcement grows the sign over its first step
        bool shown = f.sign->object().transform.localScale.x > 0.01f;
        EXPECT_EQ(shown, !zoomed) << (zoomed ? "zoomed in" : "shop view");
    }
}

TEST(GameEventsHub, RaisingWithoutHandlersDoesNothingAndHandlersRunInOrder) {
    TestEngine t;
    GameEvents* hub = nullptr;
    t.build([&](Scene& s) { hub = &s.createObject("events").addComponent<GameEvents>(); });
    EXPECT_EQ(GameEvents::current, hub);
    hub->CloseShop();
    hub->ResetGame();
    std::vector<int> order;
    hub->onUpdateShopHUD.subscribe(hub, 1, [&] { order.push_back(1); });
    hub->onUpdateShopHUD.subscribe(hub, 2, [&] { order.push_back(2); });
    hub->onUpdateShopHUD.subscribe(hub, 1, [&] { order.push_back(3); });
    hub->UpdateShopHUD();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
