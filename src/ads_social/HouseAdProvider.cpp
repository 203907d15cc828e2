#include "ads_social/HouseAdProvider.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
// The longest a player is ever asked to watch.
constexpr float kLongestCountdown = 30;
}  // namespace

void HouseAdProvider::initialize() {
    if (state_ != State::Idle) return;
    state_ = State::Loading;
    loadingFor_ = 0;
}

float HouseAdProvider::countdown() const { return std::clamp(countdownSeconds, 0.0f, kLongestCountdown); }

void HouseAdProvider::showRewarded(const std::string& placement) {
    if (state_ != State::Loaded) return;
    state_ = State::Showing;
    shownFor_ = 0;
    placement_ = placement;
    card_ = (card_ + 1) % std::max(1, cardCount);
    ++shows_;
    send(AdEvent::Opened);
}

void HouseAdProvider::update(float realDt) {
    float dt = std::max(0.0f, realDt);
    if (state_ == State::Loading) {
        loadingFor_ += dt;
        // Never longer than the longest countdown: a player is not kept waiting for a card.
        if (loadingFor_ >= std::clamp(loadSeconds, 0.0f, kLongestCountdown)) state_ = State::Loaded;
    } else if (state_ == State::Showing) {
        shownFor_ += dt;
    }
}

int HouseAdProvider::secondsLeft() const {
    if (state_ != State::Showing) return 0;
    return static_cast<int>(std::ceil(std::max(0.0f, countdown() - shownFor_)));
}

float HouseAdProvider::progress() const {
    if (state_ != State::Showing) return 0;
    float c = countdown();
    return c <= 0 ? 1 : std::clamp(shownFor_ / c, 0.0f, 1.0f);
}

void HouseAdProvider::collect() {
    if (!countdownOver()) return;
    finishShow();
    send(AdEvent::RewardEarned);
    send(AdEvent::Closed);
}

void HouseAdProvider::backKey() {
    if (state_ != State::Showing) return;
    // Once the countdown is over the card has been watched: the back key collects as well.
    if (countdownOver()) {
        collect();
        return;
    }
    finishShow();
    send(AdEvent::Closed);
}

void HouseAdProvider::finishShow() {
    state_ = State::Loading;
    loadingFor_ = 0;
    shownFor_ = 0;
}

void HouseAdProvider::send(int code, const std::string& error) {
    if (handler_) handler_(code, error);
}

}  // namespace tw
