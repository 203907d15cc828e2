// A save event (here the one of closing the day's report) must reach the disk whole: a crash
// in the middle of it may lose the event, never keep half of it. Each case kills a child
// process half-way through one of the file writes the save makes, then reads what is left.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "barbers/Barber.h"
#include "barbers/BarberChar.h"
#include "daycycle/GameManager.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/StoreWriteFaults.h"
#include "scenes/ShopScene.h"
#include "shop/BarberChairManager.h"

namespace fs = std::filesystem;
using namespace tw;

namespace {

class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        std::random_device random;
        path_ = fs::temp_directory_path() / ("tw-save-event-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(counter++) + "-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The keys the report-close save writes with the value each holds in generation `g`.
struct Expected {
    std::string key;
    bool isFloat;
    float value;
};

std::vector<Expected> reportCloseKeys(int g) {
    const float f = static_cast<float>(g);
    return {
        {"SavePlayerLVl", false, 3 + f},  {"SavePlayerXP", true, 10 + 5 * f},
        {"SaveCurrentDay", false, 20 + f}, {"SaveTotalZar", true, 500 + 100 * f},
        {"SArthurLVL", false, 2 + f},      {"SArthurXP", true, 4 + f},
        {"SArthurSkillPoints", false, 1 + f}, {"SArthurRespecSkillPoints", false, 3 + f},
        {"SArthurMasterCutter", false, 2 + f}, {"SArthurCharisma", false, 4 + f},
        {"SArthurUntangled", false, 6 + f},
    };
}

// Puts generation `g` of those values into the running game.
void holdGeneration(int g) {
    playerLVL::GET->PlayerLVL_val = 3 + g;
    playerLVL::GET->PlayerXP_val = 10.0f + 5.0f * static_cast<float>(g);
    PlayerDays::d->CurrentDay_val = 20 + g;
    ZAR::z->Zar = 500.0f + 100.0f * static_cast<float>(g);
    Barber* station = BarberChairManager::GET->station(1);
    station->barberDayExp = 0;
    BarberChar& c = *station->barber;
    c.currentLvL = 2 + g;
    c.currentXP = 4.0f + static_cast<float>(g);
    c.SkillPoints = 1 + g;
    c.RespecSkillpoints = 3 + g;
    c.cuttingEdgeLVL = 2 + g;
    c.CharismaLVL = 4 + g;
    c.UntangledLVL = 6 + g;
}

// The child: starts the game on `dir`, closes one report with generation 0, then closes the
// next with generation 1 with the kill armed at its `killAt`th write. Sends the number of
// writes that second save made when it lives to the end.
[[noreturn]] void closeReportsUntilKilled(const fs::path& dir, long killAt, int reportFd) {
    setLogQuiet(true);
    EngineOptions o;
    o.headless = true;
    o.withGraphics = false;
    o.dataDir = dir.string();
    o.hasSeed = true;
    o.seed = 3;
    o.assetDirs = {TW_ASSET_DIR, TW_GENERATED_DIR};
    Engine engine(o);
    registerGameScenes();
    engine.loadScene("Shop");
    for (int i = 0; i < 180; ++i) engine.step(1.0f / 60.0f);
    if (!GameManager::GET || !BarberChairManager::GET || !BarberChairManager::GET->station(1) ||
        !BarberChairManager::GET->station(1)->barber)
        ::_exit(20);
    holdGeneration(0);
    GameManager::GET->BTN_Report_Close();
    holdGeneration(1);
    killAtStoreWrite(killAt);
    const long before = storeWriteCount();
    GameManager::GET->BTN_Report_Close();
    const long writes = storeWriteCount() - before;
    if (::write(reportFd, &writes, sizeof writes) != static_cast<ssize_t>(sizeof writes)) ::_exit(21);
    ::_exit(0);
}

struct ChildResult {
    bool killed = false;
    long writes = -1;
};

ChildResult runChild(const fs::path& dir, long killAt) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        closeReportsUntilKilled(dir, killAt, fds[1]);
    }
    ::close(fds[1]);
    ChildResult result;
    long writes = 0;
    if (::read(fds[0], &writes, sizeof writes) == static_cast<ssize_t>(sizeof writes)) result.writes = writes;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(result.killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "child status " << status;
    return result;
}

// Which generation every key holds: 0 or 1 when they all agree, -1 when they are split.
int generationOnDisk(const fs::path& dir, std::string& detail) {
    auto store = openSqliteSettingsStore((dir / "settings.db").string(), {});
    int found = -2;
    for (int g = 0; g <= 1; ++g) {
        bool all = true;
        for (const Expected& e : reportCloseKeys(g)) {
            const float held = e.isFloat ? store->getFloat(e.key) : static_cast<float>(store->getInt(e.key));
            if (held != e.value) all = false;
        }
        if (all) found = g;
    }
    if (found >= 0) return found;
    for (const Expected& e : reportCloseKeys(1)) {
        const float held = e.isFloat ? store->getFloat(e.key) : static_cast<float>(store->getInt(e.key));
        detail += e.key + "=" + std::to_string(held) + (held == e.value ? " (new) " : " (old) ");
    }
    return -1;
}

TEST(SaveEvents, AKillInsideTheReportCloseSaveLeavesAllOrNoneOfItsKeys) {
    long writes = 0;
    {
        TempDir dir;
        const ChildResult whole = runChild(dir.path(), 0);
        ASSERT_FALSE(whole.killed);
        ASSERT_GT(whole.writes, 0) << "the save wrote nothing to the file";
        writes = whole.writes;
        std::string detail;
        EXPECT_EQ(generationOnDisk(dir.path(), detail), 1) << detail;
    }
    // A kill half-way through each of its writes in turn, each on a game of its own.
    for (long n = 1; n <= writes; ++n) {
        SCOPED_TRACE("killed in write " + std::to_string(n) + " of " + std::to_string(writes));
        TempDir dir;
        const ChildResult r = runChild(dir.path(), n);
        EXPECT_TRUE(r.killed);
        std::string detail;
        const int g = generationOnDisk(dir.path(), detail);
        EXPECT_GE(g, 0) << "the save was split: " << detail;
    }
}

}  // namespace
