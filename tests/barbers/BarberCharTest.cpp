// Barber characters, their menu and pool, and the end-of-day grades.
#include <gtest/gtest.h>

#include <cmath>

#include "TestEngine.h"
#include "audio/SoundEffectsManager.h"
#include "barbers/Barber.h"
#include "barbers/BarberChar.h"
#include "barbers/BarberEvents.h"
#include "barbers/barberMenu.h"
#include "barbers/objectPool.h"
#include "daycycle/GameManager.h"
#include "daycycle/Grade.h"
#include "frontend/setLanguage.h"
#include "platform/Ui.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "shop/BarberChairManager.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

// A small scene for one barber character: the event hub, the word tables, the stations, a menu
// with four labels and the skill button, and the character itself. The constructor leaves that
// character loaded at station 1 and selected in the menu, so a test can press menu buttons or
// raise events straight away.
struct CharFixture {
    TestEngine t;
    BarberChar* c = nullptr;
    barberMenu* menu = nullptr;
    Barber* station = nullptr;
    SceneObject* ceButton = nullptr;
    TextLabel* ceProgress = nullptr;
    TextLabel* ceSub = nullptr;
    TextLabel* header = nullptr;
    TextLabel* exp = nullptr;

    CharFixture() {
        t.build([this](Scene& s) {
            tw::test::addSounds(s, {"error_sfx", "purchaseSkill_sfx", "click_sfx", "swoosh_sfx"});
            s.createObject("events").addComponent<BarberEvents>();
            auto& lang = s.createObject("lang").addComponent<setLanguage>();
            std::string error;
            setLanguage::loadTables(lang._language, error);
            ShopBuild stations(s);  // the stations as the game builds them
            buildStations(stations);
            station = stations.chairs->station(1);
            SceneObject& m = s.createObject("menu");
            menu = &m.addComponent<barberMenu>();
            auto label = [&](const char* n) {
                SceneObject& o = s.createObject(n, &m);
                o.addComponent<RectTransform>();
                return &o.addComponent<TextLabel>();
            };
            ceProgress = menu->cuttingEdge_progress_TMP = label("ceProgress");
            ceSub = menu->cuttingEdge_SubHeaderTxt_TMP = label("ceSub");
            header = menu->barberMenuHeader_TMP = label("header");
            exp = menu->BarberExp_TMP = label("exp");
            ceButton = &s.createObject("ceButton", &m);
            ceButton->addComponent<Button>();
            menu->cuttingEdgeBTN_obj = ceButton;
            SceneObject& co = s.createObject("Lerato");
            c = &co.addComponent<BarberChar>();
            // The name goes in before nameKeys and LoadBarber, because the stored keys carry it,
            // as in "SLeratoLVL".
            c->BarberName = "Lerato";
            c->Barber_id = 2;
            c->nameKeys();
            c->menu = menu;
        });
        t.frames(1);
        c->LoadBarber(0);
        // The menu's buttons act on the selected barber. Without this the purchase and respec
        // tests would have nobody to charge.
        menu->Selected_Barber = c;
        menu->wb = 2;
        t.frames(1);
    }
    // The clip file of the latest play, such as "error_sfx.wav" for the sound named error_sfx, or
    // an empty string when nothing has played yet.
    std::string lastSound() {
        auto& h = t.engine.audio().history();
        return h.empty() ? "" : h.back().clip;
    }
};

}  // namespace

TEST(BarberChar, ANewBarberStartsAtLevelOneAndIsMarkedOnce) {
    CharFixture f;
    auto& store = f.t.engine.settings();
    EXPECT_EQ(f.c->currentLvL, 1);
    // The threshold is 73 times the level, so level 1 needs 73.
    EXPECT_EQ(f.c->MaxXP, 73);
    // The mark of a used barber is stored with its own key as the value. Finding it is what makes
    // a later load read the numbers instead of resetting them.
    EXPECT_EQ(store.getString("Lerato hasbeenUsed"), "Lerato hasbeenUsed");
    EXPECT_EQ(store.getInt("SLeratoLVL"), 1);
    EXPECT_EQ(f.station->barber, f.c);
    // Later loads read the stored numbers instead of starting over.
    store.setInt("SLeratoLVL", 4);
    store.setInt("SLeratoSkillPoints", 2);
    f.c->LoadBarber(0);
    EXPECT_EQ(f.c->currentLvL, 4);
    EXPECT_EQ(f.c->SkillPoints, 2);
}

TEST(BarberChar, LevelUpsGiveAPointAndAtMostOneLevelAtATime) {
    struct Case {
        int level;
        float xp, credit;
        int levelAfter;
        float xpAfter;
        int pointsAfter;
    };
    // The threshold is taken off once per credit. In the first case 70 + 100 = 170, less 73 leaves
    // 97. In the third, 400 less 146 leaves 254, which is already past level 3's 219, yet the
    // level stays at 3 until another check.
    for (auto k : std::vector<Case>{{1, 70, 100, 2, 97, 1}, {1, 0, 50, 1, 50, 0}, {2, 0, 400, 3, 254, 1}}) {
        CharFixture f;
        f.c->currentLvL = k.level;
        f.c->currentXP = k.xp;
        // The level was written directly, so a frame runs for the barber to take it up before the
        // credit is weighed against its threshold.
        f.t.frames(1);
        f.station->barberDayExp = k.credit;
        // The day's experience gathers at the station. This call hands it to the barber and
        // settles a level-up.
        f.station->SaveBarberDayExp();
        EXPECT_EQ(f.c->currentLvL, k.levelAfter);
        EXPECT_FLOAT_EQ(f.c->currentXP, k.xpAfter);
        EXPECT_EQ(f.c->SkillPoints, k.pointsAfter);
    }
}

TEST(BarberChar, OpeningTheMenuAppliesAPendingLevelUpAndShowsTheOldNumbers) {
    CharFixture f;
    f.c->currentLvL = 3;
    f.c->currentXP = 300;
    f.t.frames(1);
    f.c->SetMenuText();
    // The labels are written before the level-up is applied: they show level 3 and 300 of 3 x 73 =
    // 219, while the fields below already hold level 4 and the remaining 81.
    EXPECT_EQ(f.header->text, "Lerato: LVL 3");
    EXPECT_EQ(f.exp->text, "300xp / 219xp");
    EXPECT_EQ(f.c->currentLvL, 4);
    EXPECT_FLOAT_EQ(f.c->currentXP, 81);
    EXPECT_EQ(f.c->SkillPoints, 1);
    EXPECT_EQ(f.t.engine.settings().getInt("SLeratoLVL"), 4);  // saved at once
}

TEST(BarberChar, TheBoostAtLevelTwoGivesFifteen) {
    CharFixture f;
    f.c->currentLvL = 2;
    f.t.frames(1);
    f.c->getLVLUP_EXP_Amount();
    // The boost is a tenth of the threshold, brought to a whole number.
    EXPECT_FLOAT_EQ(f.c->LVLUP_exp, 15);  // 146 x 0.1 = 14.6
    // The event reaches whoever listens, and each barber compares the id with its own. This one
    // has id 2, so 3 must leave it untouched.
    BarberEvents::be->GiveBarberEXP(3);     // another barber's boost
    EXPECT_FLOAT_EQ(f.c->currentXP, 0);
    BarberEvents::be->GiveBarberEXP(2);
    EXPECT_FLOAT_EQ(f.c->currentXP, 15);
}

TEST(BarberChar, PurchasesThenARespecReturnThePoints) {
    CharFixture f;
    f.c->SkillPoints = 3;
    // Each purchase moves one point into the skill, so three presses use up the three points.
    for (int i = 0; i < 3; ++i) f.menu->BTN_LevelUP_CuttingEdge();
    EXPECT_EQ(f.c->cuttingEdgeLVL, 3);
    EXPECT_EQ(f.c->SkillPoints, 0);
    EXPECT_EQ(f.lastSound(), "purchaseSkill_sfx.wav");
    EXPECT_EQ(f.t.engine.settings().getInt("SLeratoMasterCutter"), 3);
    // The amount is worked out from the skill level on a frame, not in the purchase itself: 3
    // levels x 0.03 = 0.09.
    f.t.frames(1);
    EXPECT_FLOAT_EQ(f.c->cuttingEdgeAmount, 0.09f);
    EXPECT_EQ(f.ceProgress->text, "LVL 3 > 4");
    // The line promises what the next level brings, not what is held now: level 4 x 3% = 12%.
    EXPECT_EQ(f.ceSub->text, "Cuts hair 12% faster");
    f.menu->BTN_LevelUP_CuttingEdge();  // no points left: refused
    EXPECT_EQ(f.lastSound(), "error_sfx.wav");
    EXPECT_EQ(f.c->cuttingEdgeLVL, 3);
    // Switched off by hand, so that the check after the respec proves the respec switches it on
    // again.
    f.ceButton->getComponent<Button>()->interactable = false;
    // A respec gives back the count of spent points and clears that count, so the same points
    // cannot be returned twice.
    BarberEvents::be->RepecBarber(2);
    EXPECT_EQ(f.c->SkillPoints, 3);
    EXPECT_EQ(f.c->cuttingEdgeLVL, 0);
    EXPECT_EQ(f.c->RespecSkillpoints, 0);
    EXPECT_TRUE(f.ceButton->getComponent<Button>()->interactable);
    EXPECT_EQ(f.t.engine.settings().getInt("SLeratoSkillPoints"), 3);
}

TEST(BarberChar, AtLevelSeventeenTheSkillShowsMaxAndIsRefused) {
    CharFixture f;
    // Seventeen is the top level. The five points are there to show that the level, not a lack of
    // points, causes the refusal, and that no point is taken.
    f.c->cuttingEdgeLVL = 17;
    f.c->SkillPoints = 5;
    f.c->SetMenuText();
    EXPECT_EQ(f.ceProgress->text, "MAX");
    EXPECT_FALSE(f.ceButton->getComponent<Button>()->interactable);
    // Even at the top the line counts one level further: 18 x 3% = 54%.
    EXPECT_EQ(f.ceSub->text, "Cuts hair 54% faster");
    f.menu->BTN_LevelUP_CuttingEdge();
    EXPECT_EQ(f.lastSound(), "error_sfx.wav");
    EXPECT_EQ(f.c->cuttingEdgeLVL, 17);
    EXPECT_EQ(f.c->SkillPoints, 5);
}

TEST(BarberChar, RespecWithNothingSpentIsRefusedWithoutAnAdvert) {
    CharFixture f;
    // A freshly loaded barber has spent no points, so there is nothing to give back and the press
    // ends in the error sound.
    f.menu->BTN_Respec();
    EXPECT_EQ(f.lastSound(), "error_sfx.wav");
}

TEST(BarberPool, ReusesReturnedCopiesFirstInFirstOut) {
    TestEngine t;
    objectPool* pool = nullptr;
    t.build([&](Scene& s) {
        pool = &s.createObject("pool").addComponent<objectPool>();
        // This function furnishes each new copy. An empty one will do, as only the handing out and
        // taking back is tested.
        pool->objectToPool = [](SceneObject&) {};
        pool->startAmount = 1;
    });
    t.frames(1);
    SceneObject& a = pool->SpawnObject({1, 0, 0}, 0);
    EXPECT_EQ(pool->made(), 1);  // the prepared copy
    SceneObject& b = pool->SpawnObject({2, 0, 0}, 0);
    EXPECT_EQ(pool->made(), 2);  // none returned: a new one
    EXPECT_NE(&a, &b);
    // Returned in the opposite order to spawning, which tells a queue from a stack: last in, first
    // out would hand back a first.
    pool->ReturnObject(b);
    pool->ReturnObject(a);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(&pool->SpawnObject({3, 0, 0}, 0), &b);  // first returned, first reused
    SceneObject& again = pool->SpawnObject({4, 0, 0}, 0);
    EXPECT_EQ(&again, &a);
    EXPECT_TRUE(a.activeSelf());
    // A reused copy is placed anew: a was spawned at x = 1 and now stands at 4.
    EXPECT_FLOAT_EQ(a.transform.localPosition.x, 4);
}

TEST(Grades, LettersOfTheDayAndOfTheShop) {
    struct Case {
        float score;
        const char* day;
        const char* shop;
    };
    // The second argument is the grade held so far, returned when no band matches. 79.5 already
    // earns an A while 79.4 is a B. A score of 101 still has a day grade but no shop grade, and
    // NaN matches nothing because every comparison with it is false.
    for (auto k : std::vector<Case>{{100, "A", "A"}, {101, "A", "keep"}, {102, "keep", "keep"}, {80, "A", "A"},
                                    {79.5f, "A", "A"}, {79.4f, "B", "B"}, {70, "B", "B"}, {69, "C", "C"},
                                    {60, "C", "C"}, {59, "D", "D"}, {50, "D", "D"}, {49, "E", "E"},
                                    {40, "E", "E"}, {39, "FAIL", "F"}, {0, "FAIL", "F"},
                                    {std::nanf(""), "keep", "keep"}}) {
        EXPECT_EQ(GameManager::CalStoreGrade(k.score, "keep"), k.day) << k.score;
        EXPECT_EQ(Grade::CalStoreGrade(k.score, "keep"), k.shop) << k.score;
    }
}

// A stored level of 29421000 once made level x 73 overflow: every day's credit was a free level.
// Stored numbers are held in range on load, and a level-up never wraps a count.
TEST(BarberChar, StoredNumbersOutOfReachAreHeldInRange) {
    CharFixture f;
    auto& store = f.t.engine.settings();
    // 29421000 x 73 = 2147733000, just above the largest 32-bit int, 2147483647.
    store.setInt(f.c->SaveBarberLvL, 29421000);
    store.setFloat(f.c->SaveBarberXP, 1e12f);
    store.setInt(f.c->SaveSkillPoints, 2147483647);
    store.setInt(f.c->SaveRespecSkillPoints, 2147483647);
    f.c->LoadData();
    f.t.frames(1);
    EXPECT_EQ(f.c->currentLvL, 100000);
    EXPECT_EQ(f.c->MaxXP, 100000 * 73);
    EXPECT_LE(f.c->currentXP, 1e9f);
    EXPECT_EQ(f.c->SkillPoints, 100000);
    // The experience held here may be far above the threshold of 7300000, but at the top level a
    // credit must raise neither the level nor the points.
    f.c->addExp(100);
    f.c->SaveBarber();
    EXPECT_EQ(f.c->currentLvL, 100000);
    EXPECT_EQ(store.getInt(f.c->SaveBarberLvL), 100000);
    EXPECT_EQ(store.getInt(f.c->SaveSkillPoints), 100000);

    // Below the top, a day's credit of 100 is no level when the threshold is far above it.
    store.setInt(f.c->SaveBarberLvL, 5000);
    store.setFloat(f.c->SaveBarberXP, 0);
    f.c->LoadData();
    f.t.frames(1);
    f.c->addExp(100);
    EXPECT_EQ(f.c->currentLvL, 5000);
    EXPECT_FLOAT_EQ(f.c->currentXP, 100);
}
