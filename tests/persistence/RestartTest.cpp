// What a start of the shop scene keeps from the runs before it: each run is an engine of its
// own on one settings file, as the game started again would be.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "TestEngine.h"
#include "barbers/Barber.h"
#include "barbers/BarberChar.h"
#include "daycycle/ExistGame.h"
#include "daycycle/GameManager.h"
#include "daycycle/Grade.h"
#include "persistence/Saves.h"
#include "platform/ScenarioRunner.h"
#include "scenes/ShopScene.h"
#include "shop/BarberChairManager.h"
#include "shop/HairStyleCata.h"

using namespace tw;
namespace fs = std::filesystem;

namespace {

struct GameRun {
    std::unique_ptr<Engine> engine;
    std::ostringstream log;

    // Starts the game on the settings file in `dir` and opens the upgrade shop.
    explicit GameRun(const fs::path& dir) {
        auto opts = tw::test::headlessOptions();
        opts.memoryStore = false;
        opts.dataDir = dir.string();
        setLogQuiet(true);
        engine = std::make_unique<Engine>(opts);
        registerGameScenes();
        engine->loadScene("Shop");
        script("wait 2.8\ntap MainMenu.BTN_StartGame\nwait 1\n");
    }
    ~GameRun() { setLogQuiet(false); }
    void script(const std::string& text) {
        ScenarioRunner runner(*engine, log);
        ASSERT_EQ(runner.runText(text), 0) << log.str();
    }
    SettingsStore& store() { return engine->settings(); }
};

using Folder = tw::test::TempFolder;

BarberChar& arthur() { return *BarberChairManager::GET->station(1)->barber; }

// Writes the store of a game that exists, before any run.
void existingGame(const fs::path& dir, int customers, float grades) {
    auto store = openSqliteSettingsStore((dir / "settings.db").string(), [](const std::string&) {});
    store->setInt("isNewGame", 1);
    store->setInt("SaveTotalGrade", customers);
    store->setFloat("SaveCurrentGrade", grades);
}

}  // namespace

// The shop grade was never loaded at start, so a good shop spawned at a new game's pace, and
// the next report wrote a new game's sums over its history.
TEST(Restart, TheShopGradeIsLoadedAndItsHistoryKept) {
    Folder dir;
    existingGame(dir.path, 200, 190);
    {
        GameRun run(dir.path);
        EXPECT_EQ(Grade::GET->TotalGrade, 200);
        EXPECT_FLOAT_EQ(Grade::GET->currentGrade, 190);
        run.script("wait 0.1\n");
        EXPECT_FLOAT_EQ(Grade::GET->storeGrade_val, 95);
        // A day with three customers, two of them served at the best grade.
        run.script("tap MainMenu.BTN_StartGame\nwait 1\n");
        GameManager::GET->TodaysTotalCustomer = 3;
        GameManager::GET->totalgrade_val = 2;
        GameManager::GET->ReportUI_MoveIn();
        EXPECT_EQ(run.store().getInt("SaveTotalGrade"), 203);
        EXPECT_FLOAT_EQ(run.store().getFloat("SaveCurrentGrade"), 192);
    }
    GameRun again(dir.path);
    EXPECT_EQ(Grade::GET->TotalGrade, 203);
    EXPECT_FLOAT_EQ(Grade::GET->currentGrade, 192);
}

// A new game made at start begins with a shop grade of 60.
TEST(Restart, ANewGameStartsWithAShopGradeOfSixty) {
    Folder dir;
    GameRun run(dir.path);
    EXPECT_EQ(run.store().getInt("SaveTotalGrade"), 10);
    EXPECT_FLOAT_EQ(run.store().getFloat("SaveCurrentGrade"), 6);
    run.script("wait 0.1\n");
    EXPECT_FLOAT_EQ(Grade::GET->storeGrade_val, 60);
}

// On a new install each barber wrote its keys and first-use marker, then the new game's wipe
// deleted them: at the next start the barber was taken for new and lost the first run's work.
TEST(Restart, TheFirstRunsBarberProgressSurvivesTheNextStart) {
    Folder dir;
    {
        GameRun run(dir.path);
        EXPECT_TRUE(run.store().hasKey("Arthur hasbeenUsed"));
        arthur().currentXP = 40;
        arthur().SkillPoints = 2;
        Saves::sv->SaveBarberCharData();
    }
    std::vector<std::string> lines;
    setLogSink([&lines](const std::string& l) { lines.push_back(l); });
    {
        GameRun again(dir.path);
        EXPECT_FLOAT_EQ(arthur().currentXP, 40);
        EXPECT_EQ(arthur().SkillPoints, 2);
    }
    setLogSink({});
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "is new barber"), 0);
}

// The barbers' day experience, credited when the report closes, must be in the store by then:
// saved before the credit, it was lost at the next start unless another save followed.
TEST(Restart, TheBarbersDayExperienceIsStoredWhenTheReportCloses) {
    Folder dir;
    {
        GameRun run(dir.path);
        run.script("tap MainMenu.BTN_StartGame\nwait 1\n");
        BarberChairManager::GET->station(1)->barberDayExp = 10;
        GameManager::GET->Currenttime_val = 21;
        run.script("until GameManager.barState == CloseDay 6\nwait 5.5\n");
        GameManager::GET->BTN_Report_Close();
        EXPECT_FLOAT_EQ(run.store().getFloat("SArthurXP"), 10);
    }
    GameRun again(dir.path);
    EXPECT_FLOAT_EQ(arthur().currentXP, 10);
}

// A game closed while the day's report is up (the window closed, the app put away) kept the
// day but lost the barbers' experience of it, which only the report's close button gave them.
TEST(Restart, TheBarbersDayExperienceIsKeptWhenTheGameIsClosedOnTheReport) {
    Folder dir;
    {
        GameRun run(dir.path);
        run.script("tap MainMenu.BTN_StartGame\nwait 1\n");
        BarberChairManager::GET->station(1)->barberDayExp = 10;
        GameManager::GET->Currenttime_val = 21;
        run.script("until GameManager.barState == CloseDay 6\nwait 1\n");
        // Put away and back (the app's background) before it is closed: given once only.
        ExistGame::GET->OnAppClosing();
        EXPECT_FLOAT_EQ(run.store().getFloat("SArthurXP"), 10);
        run.script("close\n");
        EXPECT_FLOAT_EQ(run.store().getFloat("SArthurXP"), 10);
    }
    GameRun again(dir.path);
    EXPECT_FLOAT_EQ(arthur().currentXP, 10);
}

// A game killed while the day's report is up (no close, no button) kept the day's money, level
// and day counter, saved as the report opened, but lost the barbers' experience of that day.
TEST(Restart, TheBarbersDayExperienceIsStoredAsTheReportOpens) {
    Folder dir;
    {
        GameRun run(dir.path);
        run.script("tap MainMenu.BTN_StartGame\nwait 1\n");
        BarberChairManager::GET->station(1)->barberDayExp = 10;
        GameManager::GET->Currenttime_val = 21;
        run.script("until GameManager.barState == CloseDay 6\nwait 5.5\n");
        EXPECT_FLOAT_EQ(run.store().getFloat("SArthurXP"), 10);
        // The close button afterwards gives nothing a second time.
        GameManager::GET->BTN_Report_Close();
        EXPECT_FLOAT_EQ(run.store().getFloat("SArthurXP"), 10);
    }
    GameRun again(dir.path);
    EXPECT_FLOAT_EQ(arthur().currentXP, 10);
}

// A file edited by hand that lost a barber's first-use marker still holds the barber's keys
// beside it: the barber was taken for new and put back to level 1 with no skills.
TEST(Restart, ABarberWhoseMarkerIsLostKeepsHisLevelAndSkills) {
    Folder dir;
    {
        auto store = openSqliteSettingsStore((dir.path / "settings.db").string(), [](const std::string&) {});
        store->setInt("isNewGame", 1);
        store->setInt("SBS1isUnlocked", 1);
        store->setInt("SBS1LVL", 1);
        store->setInt("SArthurLVL", 3);
        store->setFloat("SArthurXP", 50);
        store->setInt("SArthurMasterCutter", 2);
        store->setInt("SArthurRespecSkillPoints", 2);
    }
    {
        GameRun run(dir.path);
        EXPECT_EQ(arthur().currentLvL, 3);
        EXPECT_FLOAT_EQ(arthur().currentXP, 50);
        EXPECT_EQ(arthur().cuttingEdgeLVL, 2);
        EXPECT_EQ(arthur().RespecSkillpoints, 2);
        EXPECT_EQ(run.store().getString("Arthur hasbeenUsed"), "Arthur hasbeenUsed");
    }
    GameRun again(dir.path);
    EXPECT_EQ(arthur().currentLvL, 3);
    EXPECT_EQ(arthur().cuttingEdgeLVL, 2);
}

// A slot count lost from the file or edited below one locked every catalogue slot, and with
// none open the next one was never offered: the catalogue stayed shut for the rest of the game.
TEST(Restart, TheCatalogueKeepsItsFirstSlotWhateverCountTheFileHolds) {
    struct Case {
        const char* name;
        bool stored;
        int count;
        int open;
    };
    for (const Case c : {Case{"missing", false, 0, 1}, Case{"zero", true, 0, 1}, Case{"negative", true, -4, 1},
                         Case{"three", true, 3, 3}, Case{"too many", true, 99, 8}}) {
        SCOPED_TRACE(c.name);
        Folder dir;
        {
            auto store = openSqliteSettingsStore((dir.path / "settings.db").string(), [](const std::string&) {});
            store->setInt("isNewGame", 1);
            if (c.stored) store->setInt("SaveCatalogSlots", c.count);
        }
        GameRun run(dir.path);
        run.script("wait 0.1\n");
        EXPECT_EQ(HairStyleCata::GET->CatalogSlots, c.open);
    }
}
