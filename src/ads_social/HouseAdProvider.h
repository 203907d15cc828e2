#pragma once
// Our own advertisements: a full-screen card about one of the game's features, played by the
// game itself. It is loaded a few seconds after initialisation and again a few seconds after
// each show. A show counts down; the reward can be collected only once the countdown is over,
// and the back key closes the card at any time (before the end, without the reward). It never
// shows a card it was not asked for, and its cards are the same for every player, so the
// child-directed flag changes nothing in what a child sees.
#include <string>

#include "ads_social/AdProvider.h"

namespace tw {

class HouseAdProvider final : public AdProvider {
public:
    enum class State { Idle, Loading, Loaded, Showing };

    // Seconds from initialisation, and from the end of each show, until a card is loaded.
    float loadSeconds = 3;
    // Seconds a card plays before its reward can be collected (at most 30).
    float countdownSeconds = 10;
    // How many different cards there are; each show plays the next one.
    int cardCount = 3;

    void setChildDirected(bool on) override { childDirected_ = on; }
    void initialize() override;
    void setRewardedHandler(Handler handler) override { handler_ = std::move(handler); }
    bool isRewardedLoaded() const override { return state_ == State::Loaded; }
    void showRewarded(const std::string& placement) override;
    bool isShowing() const override { return state_ == State::Showing; }
    void update(float realDt) override;

    // The player's side of a card being shown.
    // The reward is collected and the card closes; only once the countdown is over.
    void collect();
    // The back key: closes the card; before the countdown is over that pays nothing.
    void backKey() override;

    State state() const { return state_; }
    bool childDirected() const { return childDirected_; }
    // Whole seconds still to count down (0 once the reward can be collected).
    int secondsLeft() const;
    bool countdownOver() const { return state_ == State::Showing && shownFor_ >= countdown(); }
    float shownFor() const { return shownFor_; }
    // 0 at the start of the countdown, 1 at its end.
    float progress() const;
    int card() const { return card_; }
    const std::string& placement() const { return placement_; }
    int shows() const { return shows_; }

private:
    float countdown() const;
    void send(int code, const std::string& error = {});
    void finishShow();

    State state_ = State::Idle;
    Handler handler_;
    bool childDirected_ = false;
    float loadingFor_ = 0;
    float shownFor_ = 0;
    int card_ = -1;
    int shows_ = 0;
    std::string placement_;
};

}  // namespace tw
