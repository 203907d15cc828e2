// Wallet, player level, day counter and game mode.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>

#include "TestEngine.h"
#include "audio/SoundEffectsManager.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "persistence/Saves.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

struct ProgressFixture {
    TestEngine t;
    ZAR* zar = nullptr;
    playerLVL* lvl = nullptr;
    PlayerDays* days = nullptr;
    GameDifficulty* mode = nullptr;
    Saves* saves = nullptr;

    ProgressFixture() {
        t.build([this](Scene& s) {
            saves = &s.createObject("saves").addComponent<Saves>();
            tw::test::addSounds(s, {"cash_sfx", "error_sfx", "click_sfx"});
            s.createObject("gm").addComponent<GameManager>();
            SceneObject& p = s.createObject("progress");
            zar = &p.addComponent<ZAR>();
            lvl = &p.addComponent<playerLVL>();
            days = &p.addComponent<PlayerDays>();
            mode = &p.addComponent<GameDifficulty>();
        });
        t.frames(1);
    }
    SettingsStore& store() { return t.engine.settings(); }
    std::string lastSound() {
        auto& h = t.engine.audio().history();
        return h.empty() ? "" : h.back().clip;
    }
};

}  // namespace

TEST(Wallet, AmountsRoundHalvesToTheEvenNeighbour) {
    struct Case {
        float in, out;
    };
    for (auto c : std::vector<Case>{{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {12.5f, 12}, {13.5f, 14},
                                    {2.4f, 2}, {2.6f, 3}, {0.5f, 0}, {1.5f, 2}, {-3.5f, -4}, {7, 7}}) {
        EXPECT_EQ(ZAR::RoundAmount(c.in), c.out) << c.in;
    }
}

TEST(Wallet, EveryChangeIsRoundedSoundedShownAndWritten) {
    ProgressFixture f;
    f.zar->Zar = 100;
    f.zar->UseZar(12.5f, 1);
    EXPECT_EQ(f.zar->Zar, 112);
    f.zar->UseZar(13.5f, 1);
    EXPECT_EQ(f.zar->Zar, 126);
    f.zar->UseZar(26, 0);
    EXPECT_EQ(f.zar->Zar, 100);
    EXPECT_EQ(f.store().getFloat("SaveTotalZar"), 100);

    // Another type changes nothing but still plays the till and writes the balance.
    f.store().deleteKey("SaveTotalZar");
    f.t.engine.audio().clearHistory();
    f.zar->UseZar(40, 2);
    EXPECT_EQ(f.zar->Zar, 100);
    EXPECT_EQ(f.lastSound(), "cash_sfx.wav");
    EXPECT_TRUE(f.store().hasKey("SaveTotalZar"));

    // Spending past zero is the caller's check; a broken amount never reaches the balance.
    f.zar->UseZar(150, 0);
    EXPECT_EQ(f.zar->Zar, -50);
    f.zar->UseZar(std::numeric_limits<float>::quiet_NaN(), 1);
    f.zar->UseZar(std::numeric_limits<float>::infinity(), 0);
    EXPECT_EQ(f.zar->Zar, -50);
    EXPECT_EQ(f.store().getFloat("SaveTotalZar"), -50);
}

// A wallet of 1e30 once showed "1e+30": money is a whole number, grouped, and short enough
// for its label however large it grows.
TEST(Wallet, MoneyShowsAsAGroupedWholeNumberThatFitsItsLabel) {
    struct Case {
        float amount;
        const char* text;
    };
    for (auto c : std::vector<Case>{{0, "0"},
                                    {7, "7"},
                                    {999, "999"},
                                    {1000, "1,000"},
                                    {-1250, "-1,250"},
                                    {123456, "123,456"},
                                    {9999999, "9,999,999"},
                                    {10000000, "10,000 K"},
                                    {123456789.0f, "123,456 K"},
                                    {2.5e9f, "2,500 M"},
                                    {1e30f, "1,000 Oc"},
                                    {-1e30f, "-1,000 Oc"},
                                    {std::numeric_limits<float>::max(), "340,282 Dc"},
                                    {std::numeric_limits<float>::quiet_NaN(), "0"}}) {
        EXPECT_EQ(ZAR::formatMoney(c.amount), c.text) << c.amount;
    }
    for (float big = 1; big < 3e38f; big *= 7.3f) {
        std::string t = ZAR::formatMoney(big);
        EXPECT_LE(t.size(), 10u) << big << " shows " << t;
        EXPECT_EQ(t.find('e'), std::string::npos) << big << " shows " << t;
    }
}

TEST(Wallet, NotEnoughMoneyBuzzes) {
    ProgressFixture f;
    f.zar->NotEnoughCurrancy();
    EXPECT_EQ(f.lastSound(), "error_sfx.wav");
}

TEST(PlayerLevel, AtMostOneLevelADayWithTheSurplusKept) {
    struct Case {
        int level;
        float xp, day;
        int levelAfter;
        float xpAfter, thresholdAfter;
    };
    for (auto c : std::vector<Case>{{1, 70, 150, 2, 147, 146},   // 70 of 73, +150
                                    {1, 0, 50, 1, 50, 73},       // not enough yet
                                    {3, 100, 119, 4, 0, 292},    // exactly the threshold
                                    {1, 0, 500, 2, 427, 146}}) { // still only one level
        ProgressFixture f;
        f.lvl->PlayerLVL_val = c.level;
        f.lvl->SetMaxEXP();
        f.lvl->PlayerXP_val = c.xp;
        f.lvl->addExp(c.day);
        f.lvl->LevelUp();
        EXPECT_EQ(f.lvl->PlayerLVL_val, c.levelAfter);
        EXPECT_FLOAT_EQ(f.lvl->PlayerXP_val, c.xpAfter);
        EXPECT_FLOAT_EQ(f.lvl->PlayerMaxLVLXP_val, c.thresholdAfter);
    }
}

TEST(PlayerProgress, SaveAndLoadThroughTheHub) {
    ProgressFixture f;
    f.zar->Zar = 345;
    f.lvl->PlayerLVL_val = 4;
    f.lvl->PlayerXP_val = 12.5f;
    f.days->CurrentDay_val = 9;
    f.saves->SavePlayerData();
    f.zar->Zar = 0;
    f.lvl->PlayerLVL_val = 1;
    f.lvl->PlayerXP_val = 0;
    f.days->CurrentDay_val = 0;
    f.store().setInt("SaveGameMode", 1);
    f.saves->LoadPlayerData();
    EXPECT_EQ(f.zar->Zar, 345);
    EXPECT_EQ(f.lvl->PlayerLVL_val, 4);
    EXPECT_FLOAT_EQ(f.lvl->PlayerXP_val, 12.5f);
    EXPECT_FLOAT_EQ(f.lvl->PlayerMaxLVLXP_val, 4 * 73);
    EXPECT_EQ(f.days->CurrentDay_val, 9);
    EXPECT_EQ(f.mode->gameMode, 1);
}

TEST(PlayerProgress, DamagedStoredValuesAreBroughtIntoRangeAndNeverWrittenBack) {
    struct Case {
        const char* what;
        std::function<void(SettingsStore&)> store;
        std::function<void(ProgressFixture&)> check;
    };
    std::vector<Case> cases = {
        {"negative level", [](SettingsStore& s) { s.setInt("SavePlayerLVl", -4); },
         [](ProgressFixture& f) { EXPECT_EQ(f.lvl->PlayerLVL_val, 1); }},
        {"negative experience", [](SettingsStore& s) { s.setFloat("SavePlayerXP", -30); },
         [](ProgressFixture& f) { EXPECT_EQ(f.lvl->PlayerXP_val, 0); }},
        {"game mode 7", [](SettingsStore& s) { s.setInt("SaveGameMode", 7); },
         [](ProgressFixture& f) { EXPECT_EQ(f.mode->gameMode, 1); }},
        {"game mode -3", [](SettingsStore& s) { s.setInt("SaveGameMode", -3); },
         [](ProgressFixture& f) { EXPECT_EQ(f.mode->gameMode, 0); }},
        {"negative day", [](SettingsStore& s) { s.setInt("SaveCurrentDay", -2); },
         [](ProgressFixture& f) { EXPECT_EQ(f.days->CurrentDay_val, 0); }},
    };
    for (auto& c : cases) {
        ProgressFixture f;
        c.store(f.store());
        f.saves->LoadPlayerData();
        c.check(f);
    }
    // The next save of the player's data stores what is played, the game mode as well: a
    // mode out of range stayed in the store, disagreeing with the game, until the player
    // changed it.
    for (int stored : {-7, 9}) {
        SCOPED_TRACE(stored);
        ProgressFixture f;
        f.store().setInt("SaveGameMode", stored);
        f.saves->LoadPlayerData();
        EXPECT_EQ(f.store().getInt("SaveGameMode"), stored) << "loading writes nothing";
        f.saves->SavePlayerData();
        EXPECT_EQ(f.store().getInt("SaveGameMode"), f.mode->gameMode);
        EXPECT_EQ(f.mode->gameMode, stored < 0 ? 0 : 1);
    }
    // A wallet that has become not a number in memory is not saved over the stored one.
    ProgressFixture f;
    f.store().setFloat("SaveTotalZar", 250);
    f.zar->Zar = std::numeric_limits<float>::quiet_NaN();
    f.saves->SavePlayerData();
    EXPECT_EQ(f.store().getFloat("SaveTotalZar"), 250);
}

// An absent level key, or 0, once gave a threshold of 0 and so a free level with the first
// report; numbers far beyond reach once wrapped around when a day or a level was added.
TEST(PlayerProgress, StoredNumbersOutOfReachAreHeldWhereTheSumsStaySound) {
    struct Case {
        const char* what;
        std::function<void(SettingsStore&)> store;
        int level;
        float threshold;
    };
    std::vector<Case> cases = {
        {"absent level", [](SettingsStore&) {}, 1, 73},
        {"level 0", [](SettingsStore& s) { s.setInt("SavePlayerLVl", 0); }, 1, 73},
        {"level 2147483647 with huge experience",
         [](SettingsStore& s) {
             s.setInt("SavePlayerLVl", 2147483647);
             s.setFloat("SavePlayerXP", 1e12f);
         },
         100000, 100000 * 73.0f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressFixture f;
        c.store(f.store());
        f.saves->LoadPlayerData();
        EXPECT_EQ(f.lvl->PlayerLVL_val, c.level);
        EXPECT_FLOAT_EQ(f.lvl->PlayerMaxLVLXP_val, c.threshold);
        const float before = f.lvl->PlayerXP_val;
        f.lvl->addExp(10);
        f.lvl->LevelUp();
        f.saves->SavePlayerData();
        // Ten experience is no level at 1, and the top level is never passed.
        EXPECT_EQ(f.lvl->PlayerLVL_val, c.level);
        EXPECT_EQ(f.store().getInt("SavePlayerLVl"), c.level);
        EXPECT_GE(f.lvl->PlayerXP_val, before);
        EXPECT_LE(f.lvl->PlayerXP_val, 1e9f);
    }
    // The day counter: a stored 2147483647 is held where the days still count on, one a day,
    // and neither wraps nor is written back wrapped; a counter at the very top stays there.
    // A counter held at its load limit once stopped counting, so every day played looked
    // like no day at all.
    ProgressFixture f;
    f.store().setInt("SaveCurrentDay", 2147483647);
    f.saves->LoadPlayerData();
    EXPECT_EQ(f.days->CurrentDay_val, 1000000000);
    for (int day = 1; day <= 3; ++day) {
        f.days->AddDays(1);
        f.saves->SavePlayerData();
        EXPECT_EQ(f.days->CurrentDay_val, 1000000000 + day);
        EXPECT_EQ(f.store().getInt("SaveCurrentDay"), 1000000000 + day);
    }
    f.days->AddDays(-1);
    EXPECT_EQ(f.days->CurrentDay_val, 1000000002);
    f.store().setInt("SaveCurrentDay", 999999999);
    f.saves->LoadPlayerData();
    EXPECT_EQ(f.days->CurrentDay_val, 999999999);
    f.days->CurrentDay_val = 2147483646;
    f.days->AddDays(1);
    f.days->AddDays(1);
    EXPECT_EQ(f.days->CurrentDay_val, 2147483647);
}

// A wallet stored as a whole number (by hand, or by another build) is the player's money.
TEST(PlayerProgress, AWalletStoredAsAWholeNumberIsKept) {
    ProgressFixture f;
    f.store().setInt("SaveTotalZar", 250);
    f.saves->LoadPlayerData();
    EXPECT_EQ(f.zar->Zar, 250);
    f.saves->SavePlayerData();
    EXPECT_EQ(f.store().getFloat("SaveTotalZar"), 250);
}

// A hand-edited fraction of a Zar is rounded on load as every amount is, so money stays whole.
TEST(PlayerProgress, AWalletStoredWithAFractionReadsWhole) {
    for (auto [stored, held] : {std::pair{-7.5f, -8.0f}, {12.5f, 12.0f}, {99.7f, 100.0f}}) {
        ProgressFixture f;
        f.store().setFloat("SaveTotalZar", stored);
        f.saves->LoadPlayerData();
        EXPECT_EQ(f.zar->Zar, held) << stored;
    }
}

TEST(PlayerProgress, AHandEditedInfiniteWalletReadsAsZero) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("tw-wallet-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        auto store = openSqliteSettingsStore((dir / "settings.db").string(), [](const std::string&) {});
        store->setFloat("SaveTotalZar", 500);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "settings.db").string().c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "UPDATE settings SET value = 9e999 WHERE key = 'SaveTotalZar'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    {
        auto opts = tw::test::headlessOptions();
        opts.memoryStore = false;
        opts.dataDir = dir.string();
        setLogQuiet(true);
        Engine engine(opts);
        engine.registerScene("t", [](Scene& s) {
            s.createObject("saves").addComponent<Saves>();
            s.createObject("zar").addComponent<ZAR>();
        });
        engine.loadScene("t");
        engine.step(1.0f / 60);
        ZAR::z->LoadZar();
        EXPECT_EQ(ZAR::z->Zar, 0);
        ZAR::z->SaveZar();
        EXPECT_TRUE(std::isfinite(engine.settings().getFloat("SaveTotalZar")));
        setLogQuiet(false);
    }
    fs::remove_all(dir);
}

TEST(GameMode, ArrowsMoveBetweenTheTwoModesAndRefuseAtTheEnds) {
    ProgressFixture f;
    f.mode->LoadData();
    EXPECT_EQ(f.mode->gameMode, 0);
    f.mode->BTN_Left_GM();
    EXPECT_EQ(f.lastSound(), "error_sfx.wav");
    EXPECT_EQ(f.mode->gameMode, 0);
    EXPECT_FALSE(f.store().hasKey("SaveGameMode"));
    f.mode->BTN_Right_GM();
    EXPECT_EQ(f.lastSound(), "click_sfx.wav");
    EXPECT_EQ(f.mode->gameMode, 1);
    EXPECT_EQ(f.store().getInt("SaveGameMode"), 1);
    f.mode->BTN_Right_GM();
    EXPECT_EQ(f.lastSound(), "error_sfx.wav");
    EXPECT_EQ(f.mode->gameMode, 1);
    f.mode->ResetGameDifficulty();
    EXPECT_EQ(f.store().getInt("SaveGameMode"), 0);
}
