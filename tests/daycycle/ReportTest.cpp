// The end-of-day report: day score and letter, the shop grade, the offer's countdown, and
// closing the report.
#include <gtest/gtest.h>

#include <cmath>

#include "barbers/BarberChar.h"
#include "customers/CustomerFixture.h"
#include "daycycle/Grade.h"
#include "daycycle/ZAR.h"
#include "daycycle/gameOverPanel.h"
#include "daycycle/playerLVL.h"
#include "ui_motion/LVLUPscale.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

using namespace tw;
using tw::test::ShopFixture;

// Moving the report in does the scoring: the day score is the grade sum over the customer count,
// as a whole percentage. 7 over 10 customers gives 70 and a B; 1 over 4 gives 25 and FAIL.
TEST(Report, TheDayScoreAndLetterAndTheShopGrade) {
    struct Case {
        int customers;
        float grades;
        float score;
        const char* letter;
    };
    for (auto k : std::vector<Case>{{10, 7, 70, "B"}, {20, 16.9f, 84, "A"}, {20, 17.1f, 86, "A"}, {4, 1, 25, "FAIL"}}) {
        ShopFixture f;
        f.openDay();
        GameManager& gm = f.gm();
        // The shop grade is a running sum and count across days, so both are read before the
        // report and the checks below compare only what this day added.
        Grade& g = *Grade::GET;
        int total = g.TotalGrade;
        float sum = g.currentGrade;
        gm.TodaysTotalCustomer = k.customers;
        gm.totalgrade_val = k.grades;
        gm.ReportUI_MoveIn();
        EXPECT_FLOAT_EQ(gm.storeGrade_val, k.score) << k.customers << "/" << k.grades;
        EXPECT_EQ(gm.customerDayGrade_str, k.letter);
        EXPECT_EQ(g.TotalGrade, total + k.customers);
        EXPECT_FLOAT_EQ(g.currentGrade, sum + k.grades);
        // The saved value is the day's score, not the running shop grade.
        EXPECT_FLOAT_EQ(f.t.engine.settings().getFloat("SaveDaysGrade"), k.score);
        EXPECT_NE(gm.ReportGrade_TMP->text.find(k.letter), std::string::npos);
    }
}

TEST(Report, ADayWithoutCustomersKeepsTheLetterAndWritesNothingBroken) {
    ShopFixture f;
    f.openDay();
    GameManager& gm = f.gm();
    // An ordinary day first, so there is a letter, a score of 70 and saved values that the empty
    // day could overwrite.
    gm.TodaysTotalCustomer = 10;
    gm.totalgrade_val = 7;
    gm.ReportUI_MoveIn();
    ASSERT_EQ(gm.customerDayGrade_str, "B");
    int total = Grade::GET->TotalGrade;
    float sum = Grade::GET->currentGrade;
    // Zero grades over zero customers would be 0/0, which is NaN in floating point; the finite
    // checks below catch it in both the score and the saved grade.
    gm.TodaysTotalCustomer = 0;
    gm.totalgrade_val = 0;
    gm.ReportUI_MoveIn();
    EXPECT_EQ(gm.customerDayGrade_str, "B");
    EXPECT_TRUE(std::isfinite(gm.storeGrade_val));
    EXPECT_EQ(Grade::GET->TotalGrade, total);
    EXPECT_FLOAT_EQ(Grade::GET->currentGrade, sum);
    auto& store = f.t.engine.settings();
    EXPECT_FLOAT_EQ(store.getFloat("SaveDaysGrade"), 70);
    EXPECT_TRUE(std::isfinite(store.getFloat("SaveCurrentGrade")));
}

TEST(Report, TheOfferCountsDownAndItsCloseButtonComesAfterFiveSeconds) {
    ShopFixture f;
    f.openDay();
    f.gm().ReportUI_MoveIn();
    gameOverPanel& over = *gameOverPanel::GET;
    f.t.frames(1);
    EXPECT_FALSE(over.Close_BTN->activeSelf());
    // The label counts whole seconds from 5 down to 1, and still shows the first of them here.
    f.t.seconds(0.3);
    EXPECT_EQ(over.Timer_text->text, "Time Left: 5S");
    f.t.seconds(4.8);  // 5.1 s after the offer came
    EXPECT_FALSE(over.Close_BTN->activeSelf());
    EXPECT_EQ(over.Timer_text->text, "Time Left: 1S");
    // About 5.3 s in, the count has run out: the button appears and the label empties together.
    f.t.seconds(0.2);
    EXPECT_TRUE(over.Close_BTN->activeSelf());
    EXPECT_TRUE(over.Timer_text->text.empty());
    // Claiming with no advertisement ready changes nothing.
    float before = ZAR::z->Zar;
    f.gm().doubleRewardButton();
    EXPECT_FLOAT_EQ(ZAR::z->Zar, before);
}

TEST(Report, TheLevelSwingsOnlyOnTheDayThePlayerLevelsUp) {
    for (bool levelsUp : {false, true}) {
        ShopFixture f;
        f.openDay();
        GameManager& gm = f.gm();
        playerLVL& lvl = *playerLVL::GET;
        // Starting from zero, the day's XP alone decides the level: one point past the maximum
        // levels up, a single point does not.
        lvl.PlayerXP_val = 0;
        lvl.dayXP_val = levelsUp ? lvl.PlayerMaxLVLXP_val + 1 : 1;
        gm.TodaysTotalCustomer = 5;
        gm.totalgrade_val = 3;
        gm.ReportUI_MoveIn();
        // The swing component exists on both kinds of day, so only the scale tells whether it ran.
        ASSERT_NE(gm.currentLVL_swing, nullptr);
        SceneObject& level = gm.currentLVL_swing->object();
        f.t.seconds(0.5);  // the bottom of the swing
        // The tolerance is narrower than the 0.05 dip, so a label that stayed at 1 would fail.
        if (levelsUp) EXPECT_NEAR(level.transform.localScale.x, 0.95f, 0.005f);
        else EXPECT_EQ(level.transform.localScale.x, 1.0f);
        // At 1.05 s the swing is over and must leave the scale at exactly 1, with no remainder.
        f.t.seconds(0.55);
        EXPECT_EQ(level.transform.localScale.x, 1.0f);
        EXPECT_EQ(level.transform.localScale.y, 1.0f);
    }
}
