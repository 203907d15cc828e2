/*
 * Drives the shop from outside by stepping the engine in fixed frames and pressing buttons by
 * address, a class and a handler joined by a dot. offered() lists what can be pressed, the static
 * rules sort addresses by their shape, and tap() presses one; backToStartButton puts these
 * together to get out of open panels. Both waits call afterStep after each frame, which is where
 * the save notice is closed.
 */
#include "scenes/bots/ShopDriver.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "frontend/SaveNotice.h"
#include "platform/Engine.h"
#include "platform/ScenarioRunner.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

ShopDriver::ShopDriver(Engine& engine, uint32_t seed) : engine_(engine), random_(seed) {}

// Rounds to the nearest frame: at 60 frames a second, 0.5 seconds is 30 frames. A quit request
// ends the wait early, and the result counts only the frames really stepped.
long ShopDriver::wait(double seconds) {
    const long frames = std::lround(seconds / ScenarioRunner::kStep);
    long i = 0;
    for (; i < frames && !engine_.os().quitRequested(); ++i) {
        engine_.step(ScenarioRunner::kStep);
        afterStep();
    }
    return i;
}

bool ShopDriver::waitUntil(const std::function<bool()>& done, double seconds) {
    const long frames = std::lround(seconds / ScenarioRunner::kStep);
    for (long i = 0; i < frames; ++i) {
        if (done()) return true;
        if (engine_.os().quitRequested()) return false;
        engine_.step(ScenarioRunner::kStep);
        afterStep();
    }
    // The last frame stepped may be the one that fulfils the condition, so it is asked once more.
    return done();
}

void ShopDriver::afterStep() {
    if (!closeNotice_ || noticeClosed_) return;
    SaveNotice* notice = SaveNotice::GET;
    if (!notice || !notice->shown || !notice->panel_obj || !notice->panel_obj->activeInHierarchy()) return;
    // A tap that does not get through leaves the flag false, so the next frame tries again; after
    // a success this never runs again.
    noticeClosed_ = tap("SaveNotice.BTN_Close");
}

bool ShopDriver::tap(const std::string& address) { return engine_.ui().tap(engine_.scene(), address).empty(); }

std::vector<std::string> ShopDriver::offered() {
    std::vector<std::string> out;
    Scene& scene = engine_.scene();
    for (Button* b : engine_.ui().buttons(scene)) {
        if (b->address.empty()) continue;
        const auto state = engine_.ui().inspect(scene, *b);
        if (state.visible && state.interactable && state.coveredBy.empty()) out.push_back(b->address);
    }
    // One handler behind several buttons is one choice: tap presses the one a player reaches.
    std::sort(out.begin(), out.end());
    // unique removes only neighbouring repeats, so it relies on the sort. The sorted order also
    // makes a seeded pick, or a comparison of two lists, independent of the order in which the
    // interface holds its buttons.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<std::string> ShopDriver::offered(
    const std::function<bool(const std::string&, const std::string&)>& accept) {
    std::vector<std::string> out;
    for (const std::string& address : offered()) {
        const size_t dot = address.rfind('.');
        if (dot == std::string::npos) continue;
        if (accept(address.substr(0, dot), address.substr(dot + 1))) out.push_back(address);
    }
    return out;
}

bool ShopDriver::isPurchase(const std::string& cls, const std::string& handler) {
    // The haircut's own tools share the press handler of the shop's items.
    if (cls.rfind("Tool[", 0) == 0 || cls == "Tool") return false;
    static const std::regex kBuy("BTN_(Pressed|pressed|UpgradeItem|UnlockItem|BuySlot|LevelUP_.*|Buy.*|Unlock.*|Upgrade.*|Purchase.*|Equip.*)");
    return std::regex_match(handler, kBuy);
}

bool ShopDriver::isOpener(const std::string& cls, const std::string& handler) {
    // A tab's press is a pointer click on the tab, which shows its page.
    if (cls.rfind("TabButton", 0) == 0 && handler == "OnPointerClick") return true;
    static const std::regex kOpen("BTN_(Call.*|Open.*|Show.*|.*Tab.*)|.*Tab.*|.*_MoveIn|.*_MoveIN");
    return cls != "MainMenu" && std::regex_match(handler, kOpen);
}

bool ShopDriver::isCloser(const std::string& cls, const std::string& handler) {
    // Leaving the day or the game is not closing a panel.
    if (cls == "GameManager" || cls == "MainMenu") return false;
    // Checked before the closing words, because those would also match "BTN_ExitGame" through Exit
    // and "BTN_CloseTheShop" through Close.
    static const std::regex kNot(".*(ExitGame|Quit|StopDay|CloseTheShop).*");
    if (std::regex_match(handler, kNot)) return false;
    static const std::regex kClose(".*(Close|Exit|MoveOUT|MoveOut|Back|Cancel|Move_OUT).*");
    return std::regex_match(handler, kClose);
}

bool ShopDriver::backToStartButton() {
    // Twelve tries with half a second after each give about six seconds of game time. Each try
    // closes one panel, the first by address, or sends the back key when no closer is offered.
    for (int attempt = 0; attempt < 12; ++attempt) {
        const auto start = offered([](const std::string& cls, const std::string& h) {
            return cls == "MainMenu" && h == "BTN_StartGame";
        });
        if (!start.empty()) return true;
        const auto closers = offered(isCloser);
        if (!closers.empty()) {
            tap(closers.front());
        } else {
            engine_.queueInput({InputEvent::Kind::Key, {}, "Escape", 0});
        }
        wait(0.5);
    }
    return false;
}

}  // namespace tw
