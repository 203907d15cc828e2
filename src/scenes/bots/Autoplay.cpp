#include "scenes/bots/Autoplay.h"

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "barbers/Barber.h"
#include "barbers/BarberChar.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "platform/Engine.h"
#include "platform/StoreWriteFaults.h"
#include "scenes/bots/GameChecks.h"
#include "scenes/bots/ShopDriver.h"
#include "shop/BarberChairManager.h"

namespace tw {
namespace {

const std::vector<std::string> kToolNames = {"AfroComb", "DusterBrush", "electricClipper", "ElectricTrimmer",
                                             "HairComb", "Scissor", "StraightRazor"};

// How the player behaves: mostly right, now and then wrong or idle.
constexpr double kWrongToolChance = 0.06;
constexpr double kIdleDayChance = 0.35;     // a day with a stretch where nobody is called
constexpr double kSwitchModeChance = 0.15;  // per day
// Per day from the third on: the player starts over through the settings' reset. Rare, so a
// long run still reaches far; TW_AUTOPLAY_RESETS gives another chance (the kill soak raises it
// so that kills land inside resets).
constexpr double kResetChance = 0.005;
constexpr double kThinkSeconds = 0.25;      // between two looks at the shop floor
constexpr double kLongestDaySeconds = 900;  // a day not closed by then is stuck

struct DayTally {
    int served = 0;
    int wrongTools = 0;
    int bought = 0;
};

class Autoplayer {
public:
    Autoplayer(Engine& engine, uint32_t seed, std::ostream& out) : d_(engine, seed), out_(out) {
        d_.closeSaveNoticeWhenShown();
        if (const char* chance = std::getenv("TW_AUTOPLAY_RESETS")) resetChance_ = std::atof(chance);
        if (const char* n = std::getenv("TW_KILL_IN_RESET")) killInReset_ = std::atol(n);
    }

    int run(int days) {
        auto* gm = GameManager::GET;
        if (!gm || !d_.waitUntil([&] { return gm->barState == BarSates::MainMenu; }, 10))
            return stuck("the main menu never came");
        // The loading panel goes and the main menu slides in; a notice may come over it.
        d_.waitUntil([&] { return d_.tap("MainMenu.BTN_StartGame"); }, 10);
        if (!d_.waitUntil([&] { return gm->barState == BarSates::Barbershop_Upgrade; }, 1)) {
            d_.tap("SaveNotice.BTN_Close");
            d_.wait(0.5);
            d_.tap("MainMenu.BTN_StartGame");
        }
        if (
            !d_.waitUntil([&] { return gm->barState == BarSates::Barbershop_Upgrade; }, 5))
            return stuck("the upgrade shop did not open from the main menu");
        d_.wait(1);
        breaks_ += report("before the first day", checkShopInvariants(d_.engine(), CheckMoment::JustLoaded));

        for (int day = 1; day <= days; ++day) {
            DayTally tally;
            if (day > 2 && d_.chance() < resetChance_) {
                if (!resetGame()) return stuck("the reset did not lead to a new game");
                ++resets_;
                std::vector<std::string> broken = checkShopInvariants(d_.engine(), CheckMoment::BetweenDays);
                if (PlayerDays::d && PlayerDays::d->CurrentDay_val != 1)
                    broken.push_back("the day counter is " + std::to_string(PlayerDays::d->CurrentDay_val) + " after a reset");
                if (playerLVL::GET && playerLVL::GET->PlayerLVL_val != 1)
                    broken.push_back("the player level is " + std::to_string(playerLVL::GET->PlayerLVL_val) + " after a reset");
                breaks_ += report("after the reset before day " + std::to_string(day), broken);
                out_ << "day " << day << ": reset to a new game, breaks " << broken.size() << "\n";
            }
            shop(tally);
            if (!d_.backToStartButton()) return stuck("no offered button leads back to the start button");
            // Both modes get played: the second day always switches, later days now and then.
            if (day == 2 || d_.chance() < kSwitchModeChance) switchMode();
            breaks_ += report("before day " + std::to_string(day),
                              checkShopInvariants(d_.engine(), day == 1 ? CheckMoment::JustLoaded : CheckMoment::AfterReport));
            const int counterBefore = PlayerDays::d ? PlayerDays::d->CurrentDay_val : 0;
            if (!d_.tap("MainMenu.BTN_StartGame") ||
                !d_.waitUntil([&] { return gm->barState == BarSates::StartDay; }, 3))
                return stuck("the day did not open");
            if (!playDay(tally)) return stuck("the day did not close within " + fmt::format("{:.0f}", kLongestDaySeconds) + " s");
            const float income = gm->totalincometoday_float;
            const int arrived = gm->TodaysTotalCustomer;
            if (!closeReport()) return stuck("the report did not close");
            std::vector<std::string> broken = checkShopInvariants(d_.engine(), CheckMoment::AfterReport);
            const int counterAfter = PlayerDays::d ? PlayerDays::d->CurrentDay_val : 0;
            if (counterAfter != counterBefore + 1)
                broken.push_back(fmt::format("day counter went from {} to {} over one day", counterBefore, counterAfter));
            breaks_ += report("after day " + std::to_string(day), broken);

            served_ += tally.served;
            wrong_ += tally.wrongTools;
            unserved_ += arrived - tally.served;
            bought_ += tally.bought;
            modesUsed_ |= 1 << (GameDifficulty::GET ? GameDifficulty::GET->gameMode : 0);
            out_ << fmt::format("day {}: {} mode, {} customers, served {}, wrong tools {}, left unserved {}, income {}, "
                                "zar {}, level {} ({}/{} xp), bought {}, breaks {}\n",
                                day, mode() == 1 ? "automatic" : "manual", arrived, tally.served, tally.wrongTools,
                                arrived - tally.served, ZAR::format(income), ZAR::format(ZAR::z ? ZAR::z->Zar : 0),
                                playerLVL::GET ? playerLVL::GET->PlayerLVL_val : 0,
                                ZAR::format(playerLVL::GET ? playerLVL::GET->PlayerXP_val : 0),
                                ZAR::format(playerLVL::GET ? playerLVL::GET->PlayerMaxLVLXP_val : 0), tally.bought,
                                broken.size());
            // Day 10 (the shop set up, the caches warm), every hundredth day and the last: a
            // long run's memory must stay flat after the first days.
            if (day == 10 || day % 100 == 0 || day == days) {
                const MemoryUse m = memoryUse();
                out_ << fmt::format("memory at day {}: resident {:.1f} MB, peak {:.1f} MB\n", day, m.residentMb, m.peakMb);
            }
            ++daysPlayed_;
            if (d_.sawSaveNotice() && !noticeSaid_) {
                noticeSaid_ = true;
                out_ << "save notice shown by day " << day << "\n";
            }
        }
        summary();
        return breaks_ == 0 && stuck_ == 0 ? 0 : 1;
    }

private:
    // A new game through the settings' reset and its confirm, as a player starting over does,
    // and back to the upgrade shop of the new game.
    bool resetGame() {
        auto state = [] { return GameManager::GET ? GameManager::GET->barState : BarSates::toMainMenu; };
        // A panel may have come up over the shop after the report (the review prompt after a
        // good day): the player closes it before going to the settings.
        if (!d_.backToStartButton()) return false;
        if (!d_.tap("MainMenu.BTN_Call_Settings_upgradeshop")) return false;
        d_.wait(0.6);
        if (!d_.tap("resetGamePanel.BTN_Reset")) return false;
        d_.wait(0.6);
        // The kill soak's kills inside a reset: the Nth settings write from the confirm on
        // kills the game half-way, so that it lands among the reset's own few writes.
        if (killInReset_ > 0) killAtStoreWrite(killInReset_);
        if (!d_.tap("resetGamePanel.BTN_ResetGame")) return false;
        if (!d_.waitUntil([&] { return state() == BarSates::MainMenu; }, 10)) return false;
        d_.waitUntil([&] { return d_.tap("MainMenu.BTN_StartGame"); }, 10);
        if (!d_.waitUntil([&] { return state() == BarSates::Barbershop_Upgrade; }, 5)) return false;
        d_.wait(1);
        return true;
    }

    int mode() const { return GameDifficulty::GET ? GameDifficulty::GET->gameMode : 0; }

    void switchMode() {
        const char* arrow = mode() == 0 ? "GameDifficulty.BTN_Right_GM" : "GameDifficulty.BTN_Left_GM";
        d_.tap(arrow);
        d_.wait(0.3);
    }

    // Between days: buys what the shop offers and it can afford, a few times, opening panels
    // and tabs to find more, then closes them again.
    void shop(DayTally& tally) {
        for (int action = 0; action < 14; ++action) {
            const auto purchases = d_.offered(ShopDriver::isPurchase);
            const auto openers = d_.offered(ShopDriver::isOpener);
            if (!purchases.empty() && d_.chance() < 0.8) {
                const float before = spendable();
                d_.tap(d_.pick(purchases));
                d_.wait(0.4);
                if (spendable() < before) ++tally.bought;
            } else if (!openers.empty() && d_.chance() < 0.75) {
                d_.tap(d_.pick(openers));
                d_.wait(0.5);
            } else {
                break;
            }
        }
    }

    // Money and barber skill points: what a purchase takes.
    static float spendable() {
        float total = ZAR::z ? ZAR::z->Zar : 0;
        if (auto* chairs = BarberChairManager::GET)
            for (int n = 1; n <= 3; ++n)
                if (Barber* st = chairs->station(n); st && st->barber) total += static_cast<float>(st->barber->SkillPoints);
        return total;
    }

    bool playDay(DayTally& tally) {
        auto* gm = GameManager::GET;
        // Some days the player looks away for a while and the queue grows impatient.
        double idleFrom = -1, idleTo = -1;
        if (d_.chance() < kIdleDayChance) {
            idleFrom = 20 + d_.chance() * 100;
            idleTo = idleFrom + 50 + d_.chance() * 60;
        }
        double t = 0;
        while (gm->barState != BarSates::CloseDay) {
            if (t > kLongestDaySeconds) return false;
            if (gm->barState == BarSates::StartDay || gm->barState == BarSates::StopDay)
                act(tally, t >= idleFrom && t < idleTo);
            d_.wait(kThinkSeconds);
            t += kThinkSeconds;
        }
        return true;
    }

    void act(DayTally& tally, bool idle) {
        auto* chairs = BarberChairManager::GET;
        if (!chairs) return;
        // Working on a chair up close: the next tool, or back to the floor when done.
        for (int n = 1; n <= 3; ++n) {
            Barber* st = chairs->station(n);
            if (!st || !st->isBarberZoomIN) continue;
            const bool cutting = st->BarStoolStates == barStoolStates::Busy && st->CuttingStage_val < st->MaxCuttingStage_val;
            if (cutting && !st->isButtonActive) {
                std::string tool = st->CuttingOrder[static_cast<size_t>(std::max(0, st->CuttingStage_val)) % st->CuttingOrder.size()];
                if (d_.chance() < kWrongToolChance) {
                    tool = d_.pick(kToolNames);
                    if (tool != st->CuttingOrder[static_cast<size_t>(st->CuttingStage_val)]) ++tally.wrongTools;
                }
                d_.tap("Tool[" + tool + "].BTN_Pressed");
            } else if (!cutting) {
                d_.tap("ZoomOut.BTN_ZoomOutBarberChair");
            }
            return;
        }
        auto* gm = GameManager::GET;
        for (int n = 1; n <= 3; ++n) {
            Barber* st = chairs->station(n);
            if (!st) continue;
            const std::string button = "Barber[" + std::to_string(n) + "].BTN_Barber";
            switch (st->BarStoolStates) {
                case barStoolStates::NextActive:
                    if (!idle && gm->TotalCustomersWaiting > 0 && d_.chance() < 0.7) d_.tap(button);
                    break;
                case barStoolStates::WaitingForBarber:
                    if (d_.tap(button)) return;  // manual: up close to this chair
                    break;
                case barStoolStates::Done:
                    if (d_.tap(button)) ++tally.served;
                    break;
                default:
                    break;
            }
        }
    }

    bool closeReport() {
        auto* gm = GameManager::GET;
        // The double-income offer covers the report; its close button comes after a while.
        d_.waitUntil([&] { return d_.tap("gameOverPanel.BTN_CloseRewardPanel"); }, 12);
        d_.wait(0.5);
        if (!d_.waitUntil([&] { return d_.tap("GameManager.BTN_Report_Close"); }, 5)) return false;
        return d_.waitUntil([&] { return gm->barState == BarSates::Barbershop_Upgrade; }, 5) && (d_.wait(1), true);
    }

    int report(const std::string& when, const std::vector<std::string>& broken) {
        for (const std::string& line : broken) out_ << "invariant broken " << when << ": " << line << "\n";
        return static_cast<int>(broken.size());
    }

    int stuck(const std::string& why) {
        ++stuck_;
        out_ << "stuck after " << daysPlayed_ << " days: " << why << "; offered buttons:";
        for (const std::string& a : d_.offered()) out_ << " " << a;
        out_ << "\n";
        summary();
        return 1;
    }

    void summary() {
        const MemoryUse m = memoryUse();
        out_ << fmt::format("autoplay: {} days, served {}, wrong tools {}, left unserved {}, bought {}, modes {}, "
                            "resets {}, invariant breaks {}, stuck {}, peak memory {:.1f} MB\n",
                            daysPlayed_, served_, wrong_, unserved_, bought_,
                            modesUsed_ == 3 ? "both" : (modesUsed_ == 2 ? "automatic" : "manual"), resets_, breaks_, stuck_,
                            m.peakMb);
    }

    ShopDriver d_;
    std::ostream& out_;
    int daysPlayed_ = 0, served_ = 0, wrong_ = 0, unserved_ = 0, bought_ = 0, breaks_ = 0, stuck_ = 0;
    int modesUsed_ = 0;
    bool noticeSaid_ = false;
    int resets_ = 0;
    double resetChance_ = kResetChance;
    long killInReset_ = 0;
};

}  // namespace

int runAutoplay(Engine& engine, int days, uint32_t seed, std::ostream& out) {
    Autoplayer player(engine, seed, out);
    return player.run(days);
}

}  // namespace tw
