#include "scenes/bots/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "daycycle/GameManager.h"
#include "platform/Engine.h"
#include "platform/ScenarioRunner.h"
#include "platform/Ui.h"
#include "scenes/ShopScene.h"
#include "scenes/bots/GameChecks.h"
#include "scenes/bots/ShopDriver.h"

namespace tw {
namespace {

// How long the game runs between two restarts, in events.
constexpr long kShortestRun = 300;
constexpr long kLongestRun = 4000;
// A quiet state (no day running) whose offered buttons have not changed for this many events
// while the monkey kept pressing them is one that no offered button leaves.
constexpr long kStuckEvents = 400;
// Long enough for the panels' slides and fades: a state checked must have settled.
constexpr double kSettleSeconds = 1.0;
// An intro still on screen after this many events never hands over to the shop.
constexpr long kLongestIntro = 600;
// How often a tap goes to the settings and reset buttons when they are offered: picked
// evenly among all buttons, the three taps of a reset would seldom follow one another.
constexpr double kSettingsLean = 0.03;

bool settingsOrReset(const std::string& address) {
    return address.find("Settings") != std::string::npos || address.find("Reset") != std::string::npos;
}

bool quiet(BarSates s) { return s == BarSates::MainMenu || s == BarSates::Barbershop_Upgrade; }

struct Totals {
    long events = 0, taps = 0, clicks = 0, backKeys = 0, restarts = 0, quits = 0, checks = 0, breaks = 0, stuck = 0,
         daysStarted = 0, resets = 0;
};

class MonkeyRun {
public:
    MonkeyRun(Engine& engine, uint32_t seed, std::ostream& out, Totals& totals)
        : d_(engine, seed), out_(out), t_(totals) {}

    // Plays until `budget` events are spent or the game quits.
    void play(long budget) {
        for (long i = 0; i < budget && t_.events < limit_; ++i) {
            if (d_.engine().os().quitRequested()) {
                ++t_.quits;
                return;
            }
            event();
            ++t_.events;
            watch();
        }
    }

    long limit_ = 0;

private:
    void event() {
        const double roll = d_.chance();
        if (roll < 0.6) {
            auto buttons = d_.offered();
            if (buttons.empty()) return;
            if (d_.chance() < kSettingsLean) {
                std::vector<std::string> leaned;
                for (const std::string& a : buttons)
                    if (settingsOrReset(a)) leaned.push_back(a);
                if (!leaned.empty()) buttons = std::move(leaned);
            }
            const std::string address = d_.pick(buttons);
            if (d_.tap(address)) {
                ++t_.taps;
                if (address == "resetGamePanel.BTN_ResetGame") ++t_.resets;
            }
            remember("tap " + address);
        } else if (roll < 0.85) {
            // Whole canvas units, so that the line below replays the very same click.
            const Vec2 at{std::round(static_cast<float>(d_.chance() * kCanvasWidth)),
                          std::round(static_cast<float>(d_.chance() * kCanvasHeight))};
            d_.engine().ui().click(d_.engine().scene(), at);
            ++t_.clicks;
            remember(fmt::format("pointer {:.0f} {:.0f}", at.x, at.y));
        } else if (roll < 0.9) {
            // As a script's key line does: pressed, then one frame for it to be seen.
            d_.engine().queueInput({InputEvent::Kind::Key, {}, "Escape", 0});
            d_.engine().step(ScenarioRunner::kStep);
            ++t_.backKeys;
            remember("key Escape");
        } else {
            // Now and then a longer pause: days run on by themselves, customers lose patience.
            waitAndRemember(d_.chance() < 0.7 ? d_.chance() * 3 : 5 + d_.chance() * 40);
            return;
        }
        waitAndRemember(0.05 + d_.chance() * 0.5);
    }

    // Written as the exact number of frames waited, so that a script replays it frame for frame.
    void waitAndRemember(double seconds) {
        const long frames = d_.wait(seconds);
        remember(fmt::format("wait {:.9f}", static_cast<double>(frames) * static_cast<double>(ScenarioRunner::kStep)));
    }

    // The last events, in the scenario-script language, to replay what led to a fault.
    void remember(std::string line) {
        recent_.push_back(std::move(line));
        if (recent_.size() > kRecalled) recent_.erase(recent_.begin());
    }

    void recall() {
        out_ << "  the last events before it:\n";
        for (const std::string& line : recent_) out_ << "    " << line << "\n";
    }

    // Checks the rules once a quiet state has settled, and watches for one the player cannot leave.
    void watch() {
        auto* gm = GameManager::GET;
        if (!gm) {
            // The intro: the logo, the age question, the loading panel.
            if (++eventsBeforeShop_ == kLongestIntro) {
                ++t_.stuck;
                out_ << "stuck after " << t_.events << " events: the intro never handed over to the shop; offered";
                for (const std::string& a : d_.offered()) out_ << " " << a;
                out_ << "\n";
                recall();
            }
            return;
        }
        eventsBeforeShop_ = 0;
        const BarSates state = gm->barState;
        if (state == BarSates::StartDay && lastState_ != BarSates::StartDay) ++t_.daysStarted;
        // A day whose game time stands still (paused) moves on only by a button: it is watched
        // for a state that no offered button leaves as the quiet ones are.
        const bool frozen = d_.engine().time().timeScale == 0;
        if (state != lastState_ || frozen != lastFrozen_) {
            if (state != lastState_) checked_ = false;
            lastState_ = state;
            lastFrozen_ = frozen;
            sameSince_ = t_.events;
            lastOffered_.clear();
        }
        if (!quiet(state) && !frozen) return;
        if (quiet(state) && !checked_) {
            waitAndRemember(kSettleSeconds);
            if (gm->barState != state) return;
            checked_ = true;
            ++t_.checks;
            for (const std::string& line : checkShopInvariants(d_.engine(), CheckMoment::BetweenDays)) {
                ++t_.breaks;
                out_ << "invariant broken after " << t_.events << " events in " << toString(state) << ": " << line << "\n";
                recall();
            }
        }
        std::vector<std::string> offered = d_.offered();
        if (offered != lastOffered_) {
            lastOffered_ = std::move(offered);
            sameSince_ = t_.events;
            return;
        }
        if (t_.events - sameSince_ == kStuckEvents) {
            ++t_.stuck;
            out_ << "stuck after " << t_.events << " events in " << toString(state) << ": offered";
            for (const std::string& a : lastOffered_) out_ << " " << a;
            if (lastOffered_.empty()) out_ << " nothing";
            out_ << "; game time scale " << d_.engine().time().timeScale << "\n";
            recall();
        }
    }

    ShopDriver d_;
    std::ostream& out_;
    Totals& t_;
    BarSates lastState_ = BarSates::toMainMenu;
    bool checked_ = false;
    bool lastFrozen_ = false;
    long sameSince_ = 0;
    long eventsBeforeShop_ = 0;
    std::vector<std::string> lastOffered_;
    std::vector<std::string> recent_;
    static constexpr size_t kRecalled = 40;
};

}  // namespace

int runMonkey(const EngineOptions& options, uint32_t seed, long events, std::ostream& out, bool intro) {
    Totals totals;
    std::mt19937 lengths(seed ^ 0x9e3779b9u);
    EngineOptions opt = options;
    opt.headless = true;
    opt.withAudioDevice = false;
    opt.hasSeed = true;
    bool first = true;
    while (totals.events < events) {
        opt.seed = seed + static_cast<uint32_t>(totals.restarts);
        // Only the first start may be asked to begin from an empty store: the restarts go on
        // with what the game left in its folder.
        if (!first) opt.freshData = false;
        first = false;
        const long budget = std::uniform_int_distribution<long>(kShortestRun, kLongestRun)(lengths);
        {
            Engine engine(opt);
            registerGameScenes();
            engine.loadScene(intro ? "Intro" : "Shop");
            MonkeyRun run(engine, seed + 7919u * static_cast<uint32_t>(totals.restarts), out, totals);
            run.limit_ = events;
            run.play(budget);
        }
        ++totals.restarts;
    }
    const MemoryUse m = memoryUse();
    out << fmt::format("monkey: seed {}, {} events ({} taps, {} clicks, {} back keys), {} starts, {} quits, "
                       "{} days started, {} resets, {} checks, invariant breaks {}, stuck {}, peak memory {:.1f} MB\n",
                       seed, totals.events, totals.taps, totals.clicks, totals.backKeys, totals.restarts, totals.quits,
                       totals.daysStarted, totals.resets, totals.checks, totals.breaks, totals.stuck, m.peakMb);
    return totals.breaks == 0 && totals.stuck == 0 ? 0 : 1;
}

}  // namespace tw
