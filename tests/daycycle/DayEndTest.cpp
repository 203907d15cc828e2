// The whole shop around the end of a day: what the report and the upgrade screen show, and
// what closing or abandoning a day leaves behind for the next one.
#include <gtest/gtest.h>

#include "barbers/barberMenu.h"
#include "customers/CustomerFixture.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/gameOverPanel.h"
#include "daycycle/inGamePausePanel.h"
#include "frontend/MainMenu.h"
#include "shop/UpgradeShop.h"
#include "frontend/warningMessage.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/GUITween.h"

using namespace tw;
using tw::test::ShopFixture;

namespace {

// Runs the clock to 18h00 of the open day; with nobody inside the day then closes.
void closeDay(ShopFixture& f) {
    f.gm().Currenttime_val = 21;
    ASSERT_TRUE(f.until([&] { return f.gm().barState == BarSates::CloseDay; }, 6));
}

bool shown(SceneObject* o) { return o && o->activeInHierarchy(); }

// Pause, then "return to shop": the warning is up.
void askToAbandon(ShopFixture& f) {
    f.run("wait 1\ntap inGamePausePanel.BTN_Pause\nwait 0.5\ntap GameManager.BTN_StopDay\nwait 0.5\n");
    ASSERT_TRUE(shown(warningMessage::GET->_gameObject_obj));
}

// A customer seated at station 1.
void seatCustomer(ShopFixture& f) {
    ASSERT_TRUE(f.until([&] { return f.gm().TotalCustomersWaiting > 0; }, 30));
    f.run("tap Barber[1].BTN_Barber\n");
    ASSERT_TRUE(f.until([&] { return f.station(1).isBarberBusy; }, 30));
}

}  // namespace

// A new game once said "Day 2" on the upgrade screen and on its first report.
TEST(DayEnd, TheShownDayIsTheOneBeingPlayedOrJustPlayed) {
    ShopFixture f;
    f.t.frames(1);
    ASSERT_EQ(f.gm().barState, BarSates::Barbershop_Upgrade);
    // The upgrade view shows the day's number under its caption.
    TextLabel* upgradeDay = UpgradeShop::GET->DayUI_txt;
    EXPECT_EQ(UpgradeShop::GET->Day_upgrade_lang->text, "Day");
    EXPECT_EQ(upgradeDay->text, "1");
    for (int day = 1; day <= 2; ++day) {
        f.openDay();
        closeDay(f);
        EXPECT_EQ(f.gm().ReportDay_TMP->text, "Day " + std::to_string(day));
        f.run("wait 5.5\ntap GameManager.BTN_Report_Close\nwait 0.5\n");
        EXPECT_EQ(upgradeDay->text, std::to_string(day));
    }
}

// Abandoned while zoomed in, a station kept its zoom into the next day: no speech bubbles,
// and its next finish zoomed out another station.
TEST(DayEnd, AbandoningClearsEveryStationsZoom) {
    ShopFixture f;
    f.openDay();
    seatCustomer(f);
    f.run("wait 0.1\ntap Barber[1].BTN_Barber\nwait 0.5\n");
    ASSERT_TRUE(f.station(1).isBarberZoomIN);
    askToAbandon(f);
    f.run("tap GameManager.CloseTheShop\nwait 0.5\n");
    ASSERT_EQ(f.gm().barState, BarSates::Barbershop_Upgrade);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(f.station(n).isBarberZoomIN) << n;
    // The next day's bubbles show again for a waiting customer.
    f.openDay();
    ASSERT_TRUE(f.until([&] { return f.gm().TotalCustomersWaiting > 0; }, 30));
    f.t.frames(1);
    EXPECT_TRUE(shown(f.station(1).SpeechBouble_obj));
}

// Abandoned during the one-second finish, a haircut was still completed: its tip reached the
// wallet and the barber's day experience came back after it had been cleared.
TEST(DayEnd, AnAbandonedDaysFinishingHaircutEndsWithIt) {
    ShopFixture f;
    GameDifficulty::GET->gameMode = 1;
    f.openDay();
    seatCustomer(f);
    Barber& b = f.station(1);
    ASSERT_TRUE(f.until([&] { return b.MaxCuttingStage_val > 0 && b.CuttingStage_val == b.MaxCuttingStage_val; }, 40));
    ASSERT_NE(b.BarStoolStates, barStoolStates::Done);
    float wallet = ZAR::z->Zar;
    f.gm().CloseTheShop();
    f.t.seconds(2);
    EXPECT_EQ(ZAR::z->Zar, wallet);
    EXPECT_EQ(b.barberDayExp, 0);
    EXPECT_NE(b.BarStoolStates, barStoolStates::Done);
    EXPECT_TRUE(b.lastTipText.empty()) << b.lastTipText;
}

// Accepting the warning twice took two days off; accepting it after the report had opened
// took a played day off and left the report over the upgrade shop.
TEST(DayEnd, AbandoningActsOnceAndOnlyOnADayStillOpen) {
    ShopFixture f;
    f.openDay();
    const int day = PlayerDays::d->CurrentDay_val;
    askToAbandon(f);
    f.gm().CloseTheShop();
    f.gm().CloseTheShop();
    f.gm().CloseTheShop();
    EXPECT_EQ(PlayerDays::d->CurrentDay_val, day - 1);

    f.t.seconds(1);
    f.openDay();
    ASSERT_EQ(PlayerDays::d->CurrentDay_val, day);
    askToAbandon(f);
    closeDay(f);
    ASSERT_TRUE(shown(f.gm().ReportPanel_obj));
    f.gm().CloseTheShop();
    f.t.seconds(1);
    EXPECT_EQ(PlayerDays::d->CurrentDay_val, day);
    EXPECT_EQ(f.gm().barState, BarSates::CloseDay);
    EXPECT_TRUE(shown(f.gm().ReportPanel_obj));
    EXPECT_FALSE(shown(warningMessage::GET->_gameObject_obj));
}

// Closing the report before the double-income offer had gone left the offer over the next
// day's cutting menu.
TEST(DayEnd, TheOfferGoesWithTheReport) {
    ShopFixture f;
    f.openDay();
    closeDay(f);
    f.t.seconds(0.5);
    SceneObject* offer = gameOverPanel::GET->x2RewardPanel->_gameObject;
    ASSERT_TRUE(shown(offer));
    f.gm().BTN_Report_Close();
    f.t.seconds(0.5);
    EXPECT_FALSE(shown(offer));
    f.openDay();
    f.t.seconds(0.5);
    EXPECT_FALSE(shown(offer));
}

// Paused over the abandon warning, accepting it left the upgrade screen frozen under the pause
// panel, and the warning with no way out.
TEST(DayEnd, NoPauseOverTheWarningAndTheShopRunsAfterAbandoning) {
    ShopFixture f;
    f.openDay();
    askToAbandon(f);
    // The pause button stays on the HUD behind the warning.
    inGamePausePanel::GET->BTN_Pause();
    f.t.seconds(0.5);
    EXPECT_EQ(f.t.engine.time().timeScale, 1);
    EXPECT_FALSE(shown(f.gm().PauseMenu_obj));
    // Even with the game paused by other means, the shop after abandoning runs.
    f.t.engine.time().timeScale = 0;
    f.gm().PauseMenu_obj->setActive(true);
    f.gm().CloseTheShop();
    EXPECT_EQ(f.t.engine.time().timeScale, 1);
    EXPECT_FALSE(shown(f.gm().PauseMenu_obj));
    f.t.seconds(0.5);
    EXPECT_EQ(f.gm().barState, BarSates::Barbershop_Upgrade);
    EXPECT_FALSE(shown(warningMessage::GET->_gameObject_obj));
}

// Opening the barber menu and closing it within its fade left the blur over the upgrade shop.
TEST(DayEnd, ABlurHiddenDuringItsFadeInStillGoes) {
    ShopFixture f;
    ASSERT_EQ(f.gm().barState, BarSates::Barbershop_Upgrade);
    f.t.seconds(0.5);
    ASSERT_FALSE(shown(f.gm().Blur_OBJ));
    f.run("tap Barber[1].BTN_CallBarberMenu\nwait 0.1\n");
    ASSERT_TRUE(shown(f.gm().Blur_OBJ));
    barberMenu::GET->BarberMenu_MoveOUT();
    f.t.seconds(1);
    EXPECT_FALSE(shown(f.gm().Blur_OBJ));
    // A blur shown again afterwards stays.
    f.run("tap Barber[1].BTN_CallBarberMenu\nwait 1\n");
    EXPECT_TRUE(shown(f.gm().Blur_OBJ));
}
