// The whole shop around the end of a day: what the report and the upgrade screen show, and
// what closing or abandoning a day leaves behind for the next one.
#include <gtest/gtest.h>

#include "customers/CustomerFixture.h"
#include "daycycle/PlayerDays.h"
#include "frontend/MainMenu.h"
#include "shop/UpgradeShop.h"
#include "platform/Ui.h"

using namespace tw;
using tw::test::ShopFixture;

namespace {

// Runs the clock to 18h00 of the open day; with nobody inside the day then closes.
void closeDay(ShopFixture& f) {
    f.gm().Currenttime_val = 21;
    ASSERT_TRUE(f.until([&] { return f.gm().barState == BarSates::CloseDay; }, 6));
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
