// A reset from the settings makes the game new: every owner of stored data back to its first
// values, in memory and in the store, and the next start loads whatever is played after it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "TestEngine.h"
#include "barbers/Barber.h"
#include "barbers/BarberChar.h"
#include "barbers/HairCuts.h"
#include "barbers/tools.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "daycycle/Grade.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "frontend/resetGamePanel.h"
#include "persistence/SaveGame.h"
#include "persistence/Saves.h"
#include "persistence/StoredKeys.h"
#include "platform/ScenarioRunner.h"
#include "platform/StoreWriteFaults.h"
#include "scenes/ShopScene.h"
#include "shop/BarberChairManager.h"
#include "shop/CataSlotBTN.h"
#include "shop/HairStyle.h"
#include "shop/HairStyleCata.h"
#include "shop/Tool_Shop.h"
#include "shop/UpgradeShop.h"
#include "shop/WaitChair.h"

using namespace tw;
namespace fs = std::filesystem;

namespace {

const char* kToolNames[7] = {"HairComb", "electricClipper", "ElectricTrimmer", "Scissor",
                             "StraightRazor", "AfroComb", "DusterBrush"};

// A game played for a while: more chairs, better tools, more hairstyles and catalogue slots,
// automatic mode, money, days, a trained barber, the agreement and the extras given.
void writeOldGame(SettingsStore& s) {
    SaveEventScope save(s);
    s.setInt(keys::isNewGame, 1);
    s.setFloat(keys::SaveTotalZar, 5000);
    s.setInt(keys::SaveCurrentDay, 9);
    s.setInt(keys::SavePlayerLVl, 14);
    s.setFloat(keys::SavePlayerXP, 30);
    s.setInt(keys::SaveGameMode, 1);
    s.setInt(keys::SaveTotalGrade, 200);
    s.setFloat(keys::SaveCurrentGrade, 150);
    for (int n = 1; n <= 3; ++n) {
        s.setInt(keys::waitChairLevel(n), 3);
        s.setInt(keys::waitChairUnlocked(n), 1);
        s.setInt(keys::barberChairLevel(n), 2);
        s.setInt(keys::barberChairUnlocked(n), 1);
    }
    for (const char* t : kToolNames) s.setInt(keys::toolLevel(t), 3);
    for (int id = 2; id <= 11; ++id) s.setInt(keys::hairStyleUnlocked(id), 1);
    s.setInt(keys::SaveCatalogSlots, 8);
    for (int slot = 1; slot <= 8; ++slot) s.setInt(keys::cataSlot(slot), slot + 2);
    s.setString(keys::barberUsed("Arthur"), keys::barberUsed("Arthur"));
    s.setInt(keys::barberKey("Arthur", "LVL"), 5);
    s.setInt(keys::barberKey("Arthur", "SkillPoints"), 3);
    s.setString(keys::AgreementCheck, keys::AgreementCheck);
    s.setInt(keys::SaveReviewUS, 1);
    s.setInt(keys::saveCAP, 2);
}

// One start of the game; on the settings file in `dir`, or in memory with `before` written
// into the store before the scene is made.
struct Game {
    std::unique_ptr<Engine> engine;
    std::ostringstream log;

    Game(const fs::path* dir, const std::function<void(SettingsStore&)>& before) {
        auto opts = tw::test::headlessOptions();
        if (dir) {
            opts.memoryStore = false;
            opts.dataDir = dir->string();
        }
        setLogQuiet(true);
        engine = std::make_unique<Engine>(opts);
        if (before) before(engine->settings());
        registerGameScenes();
        engine->loadScene("Shop");
        run("wait 2.8\n");
    }
    ~Game() { setLogQuiet(false); }
    void run(const std::string& text) {
        ScenarioRunner runner(*engine, log);
        ASSERT_EQ(runner.runText(text), 0) << log.str();
    }
    SettingsStore& store() { return engine->settings(); }
    // The confirm button of the reset panel, then long enough for the reset and the reload.
    void confirmReset() {
        ASSERT_NE(resetGamePanel::GET, nullptr);
        resetGamePanel::GET->BTN_ResetGame();
        run("wait 3\n");
    }
};

using Folder = tw::test::TempFolder;

std::set<int> unlockedHairStyles() {
    std::set<int> ids;
    for (size_t i = 0; i < HairCuts::GET->hairstyles.size(); ++i)
        if (HairCuts::GET->hairstyles[i]->isHairStyleUnlocked) ids.insert(static_cast<int>(i));
    return ids;
}

}  // namespace

TEST(Reset, LeavesEveryOwnerAtTheNewGameInMemoryAndInTheStore) {
    Game game(nullptr, writeOldGame);
    ASSERT_FLOAT_EQ(ZAR::z->Zar, 5000);
    ASSERT_EQ(HairStyleCata::GET->CatalogSlots, 8);
    ASSERT_EQ(BarberChairManager::GET->station(1)->barber->currentLvL, 5);
    game.confirmReset();
    SettingsStore& s = game.store();

    EXPECT_EQ(GameManager::GET->barState, BarSates::MainMenu);
    EXPECT_FLOAT_EQ(ZAR::z->Zar, 100);
    EXPECT_FLOAT_EQ(s.getFloat(keys::SaveTotalZar), 100);
    EXPECT_EQ(PlayerDays::d->CurrentDay_val, 1);
    EXPECT_EQ(s.getInt(keys::SaveCurrentDay), 1);
    EXPECT_EQ(playerLVL::GET->PlayerLVL_val, 1);
    EXPECT_EQ(s.getInt(keys::SavePlayerLVl), 1);
    EXPECT_EQ(GameDifficulty::GET->gameMode, 0);
    EXPECT_EQ(s.getInt(keys::SaveGameMode), 0);
    EXPECT_FLOAT_EQ(Grade::GET->storeGrade_val, 60);
    EXPECT_EQ(s.getInt(keys::SaveTotalGrade), 10);
    EXPECT_FLOAT_EQ(s.getFloat(keys::SaveCurrentGrade), 6);
    EXPECT_FLOAT_EQ(s.getFloat(keys::SaveDaysGrade), 60);
    EXPECT_EQ(s.getInt(keys::isNewGame), 1);

    // One waiting chair and one barber chair, both at level 1.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("waiting chair " + std::to_string(n));
        WaitChair* c = WaitChairManager::GET->chair(n);
        EXPECT_EQ(c->isWaitChairUnlocked, n == 1);
        EXPECT_EQ(c->WC_UpgradeLVL_val, n == 1 ? 1 : 0);
        EXPECT_EQ(s.getInt(keys::waitChairUnlocked(n)), n == 1 ? 1 : 0);
        EXPECT_EQ(s.getInt(keys::waitChairLevel(n)), n == 1 ? 1 : 0);
    }
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("barber chair " + std::to_string(n));
        BarberChair* c = BarberChairManager::GET->chair(n);
        EXPECT_EQ(c->isBarberChairUnlocked, n == 1);
        EXPECT_EQ(c->BS_UpgradeLVL_val, n == 1 ? 1 : 0);
        EXPECT_EQ(s.getInt(keys::barberChairUnlocked(n)), n == 1 ? 1 : 0);
        EXPECT_EQ(s.getInt(keys::barberChairLevel(n)), n == 1 ? 1 : 0);
    }
    for (Tool_Shop* t : tools::GET->upgrades()) {
        EXPECT_EQ(t->Tool_UpgradeLVL_val, 1) << t->SaveTool_UpgradeLVl;
        EXPECT_EQ(s.getInt(t->SaveTool_UpgradeLVl), 1) << t->SaveTool_UpgradeLVl;
    }

    const std::set<int> fresh = {0, 1, 12, 13, 14, 16, 17};
    EXPECT_EQ(unlockedHairStyles(), fresh);
    EXPECT_EQ(UpgradeShop::GET->HairStyleCollection_val, 7);
    for (int id = 2; id < 18; ++id)
        EXPECT_EQ(s.getInt(keys::hairStyleUnlocked(id)), fresh.count(id) ? 1 : 0) << "hairstyle " << id;

    // One open slot, emptied; the closed ones keep their hairstyle for when they are bought again.
    EXPECT_EQ(HairStyleCata::GET->CatalogSlots, 1);
    EXPECT_EQ(s.getInt(keys::SaveCatalogSlots), 1);
    EXPECT_EQ(s.getInt(keys::cataSlot(1)), 0);
    for (int slot = 2; slot <= 8; ++slot) {
        EXPECT_EQ(s.getInt(keys::cataSlot(slot)), slot + 2) << "slot " << slot;
        EXPECT_EQ(HairStyleCata::GET->slotButton(slot)->whichStyle, slot + 2) << "slot " << slot;
    }

    // The barbers start again at level 1; the one on the first chair is back at work.
    ASSERT_NE(BarberChairManager::GET->station(1)->barber, nullptr);
    EXPECT_EQ(BarberChairManager::GET->station(1)->barber->currentLvL, 1);
    EXPECT_EQ(BarberChairManager::GET->station(1)->barber->SkillPoints, 0);

    // What a new game does not write again is gone, the agreement with it.
    for (const std::string& k : {keys::AgreementCheck, keys::SaveReviewUS, keys::saveCAP})
        EXPECT_FALSE(s.hasKey(k)) << k;
    EXPECT_NE(s.getInt(keys::barberKey("Arthur", "LVL")), 5);
}

TEST(Reset, TheGamePlayedAfterAResetIsLoadedAtTheNextStart) {
    Folder dir;
    {
        auto store = openSqliteSettingsStore((dir.path / "settings.db").string(), {});
        writeOldGame(*store);
    }
    {
        Game game(&dir.path, {});
        game.confirmReset();
        EXPECT_FALSE(game.store().hasKey(keys::AgreementCheck));
        // Money earned and a day begun after the reset.
        game.run("tap MainMenu.BTN_StartGame\nwait 1\ntap MainMenu.BTN_StartGame\nwait 1\n");
        ZAR::z->UseZar(250, 1);
        Saves::sv->SavePlayerData();
    }
    Game again(&dir.path, {});
    EXPECT_FLOAT_EQ(ZAR::z->Zar, 350);
    EXPECT_EQ(PlayerDays::d->CurrentDay_val, 2);
    EXPECT_EQ(HairStyleCata::GET->CatalogSlots, 1);
    EXPECT_EQ(again.store().getInt(keys::isNewGame), 1);
}

// The intro stores the agreement just before the first "Shop" of a new install; the wipe that
// clears a store without a game must leave it, or the age is asked at every start until a
// game exists.
TEST(Reset, TheFirstStartsWipeKeepsTheAgreementWithItsTreatmentAndNothingElse) {
    Game game(nullptr, [](SettingsStore& s) {
        s.setString(keys::AgreementCheck, keys::AgreementCheck);
        s.setInt(keys::ChildDirected, 1);
        s.setInt(keys::SaveCurrentDay, 40);  // left from an earlier install, without a game
        s.setFloat(keys::SaveTotalZar, 9999);
    });
    EXPECT_EQ(game.store().getString(keys::AgreementCheck), keys::AgreementCheck);
    EXPECT_EQ(game.store().getInt(keys::ChildDirected), 1);
    EXPECT_EQ(game.store().getInt(keys::SaveCurrentDay), 1);
    EXPECT_FLOAT_EQ(ZAR::z->Zar, 100);
    EXPECT_EQ(game.store().getInt(keys::isNewGame), 1);
}

// ---- A reset killed part-way ------------------------------------------------------------

namespace {

using Snapshot = std::map<std::string, std::string>;

// Every row of the settings file, read straight from it.
Snapshot readFile(const fs::path& db) {
    Snapshot rows;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(h);
        rows["<error>"] = "cannot open";
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT key, kind, quote(value) FROM settings", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        auto text = [st](int c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        rows[text(0)] = text(1) + ":" + text(2);
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return rows;
}

enum class KillAt { NoReset, Never, StoreWrite, Frame };

// The child: starts the old game on `dir`, presses the reset's confirm button and lets it run
// to its end, unless killed at write `n` from the press or at frame `n` after it. Reports how
// many writes the reset made when it lives.
[[noreturn]] void resetUntilKilled(const fs::path& dir, KillAt mode, long n, int fd) {
    setLogQuiet(true);
    auto opts = tw::test::headlessOptions();
    opts.memoryStore = false;
    opts.dataDir = dir.string();
    Engine engine(opts);
    registerGameScenes();
    engine.loadScene("Shop");
    for (int i = 0; i < 180; ++i) engine.step(1.0f / 60.0f);
    if (!resetGamePanel::GET || ZAR::z->Zar != 5000) ::_exit(20);
    if (mode == KillAt::NoReset) ::_exit(0);
    killAtStoreWrite(mode == KillAt::StoreWrite ? n : 0);
    const long before = storeWriteCount();
    resetGamePanel::GET->BTN_ResetGame();
    for (long i = 0; i < 210; ++i) {
        if (mode == KillAt::Frame && i == n) ::raise(SIGKILL);
        engine.step(1.0f / 60.0f);
    }
    const long writes = storeWriteCount() - before;
    if (::write(fd, &writes, sizeof writes) != static_cast<ssize_t>(sizeof writes)) ::_exit(21);
    ::_exit(0);
}

struct Child {
    bool killed = false;
    long writes = -1;
};

Child runChild(const fs::path& dir, KillAt mode, long n) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        resetUntilKilled(dir, mode, n, fds[1]);
    }
    ::close(fds[1]);
    Child c;
    long writes = 0;
    if (::read(fds[0], &writes, sizeof writes) == static_cast<ssize_t>(sizeof writes)) c.writes = writes;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    c.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(c.killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "child status " << status;
    return c;
}

// A folder holding the old game, as the player's device would before the reset.
struct OldGameFolder : Folder {
    OldGameFolder() {
        auto store = openSqliteSettingsStore((path / "settings.db").string(), {});
        writeOldGame(*store);
    }
};

std::string describe(const Snapshot& got, const Snapshot& a, const Snapshot& b) {
    std::string out;
    for (const auto& [k, v] : got) {
        auto ia = a.find(k), ib = b.find(k);
        bool inA = ia != a.end() && ia->second == v, inB = ib != b.end() && ib->second == v;
        if (!inA || !inB) out += k + "=" + v + (inA ? " (old)" : inB ? " (new)" : " (neither)") + "; ";
    }
    return out;
}

}  // namespace

TEST(Reset, AKillAtAnyMomentLeavesTheOldGameOrTheNewOne) {
    Snapshot oldGame, newGame;
    long writes = 0;
    {
        OldGameFolder dir;
        runChild(dir.path, KillAt::NoReset, 0);
        oldGame = readFile(dir.path / "settings.db");
    }
    {
        OldGameFolder dir;
        Child whole = runChild(dir.path, KillAt::Never, 0);
        ASSERT_FALSE(whole.killed);
        ASSERT_GT(whole.writes, 0);
        writes = whole.writes;
        newGame = readFile(dir.path / "settings.db");
    }
    ASSERT_NE(oldGame, newGame);
    ASSERT_EQ(newGame.count(keys::AgreementCheck), 0u);
    ASSERT_EQ(oldGame.count(keys::AgreementCheck), 1u);

    // Random points: half-way through one of the reset's writes, or at a frame of its run.
    std::random_device seedSource;
    const unsigned seed = seedSource();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(writes) + " writes");
    int sawOld = 0, sawNew = 0;
    for (int i = 0; i < 24; ++i) {
        // Frames are drawn on both sides of the commit, two seconds (120 frames) after the press.
        const bool byWrite = i % 2 == 0;
        const long n = byWrite     ? std::uniform_int_distribution<long>(1, writes)(random)
                       : i % 4 == 1 ? std::uniform_int_distribution<long>(0, 118)(random)
                                    : std::uniform_int_distribution<long>(122, 205)(random);
        SCOPED_TRACE(std::string(byWrite ? "killed in write " : "killed at frame ") + std::to_string(n));
        OldGameFolder dir;
        const Child c = runChild(dir.path, byWrite ? KillAt::StoreWrite : KillAt::Frame, n);
        EXPECT_TRUE(c.killed);
        const Snapshot got = readFile(dir.path / "settings.db");
        const bool isOld = got == oldGame, isNew = got == newGame;
        EXPECT_TRUE(isOld || isNew) << describe(got, oldGame, newGame);
        sawOld += isOld;
        sawNew += isNew;
    }
    // The kills fell on both sides of the reset's one commit.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
}
