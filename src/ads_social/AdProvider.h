#pragma once
// What the game asks of an advertising provider: a child-directed flag, initialisation, a
// handler for the rewarded advertisement's events, whether one is loaded, and showing one.
#include <functional>
#include <string>

namespace tw {

// The codes a provider sends to the rewarded-advertisement handler.
namespace AdEvent {
inline constexpr int Error = -1;
inline constexpr int Opened = 1001;
inline constexpr int Closed = 1002;
inline constexpr int RewardEarned = 2001;
}  // namespace AdEvent

class AdProvider {
public:
    // Event code and an error text (empty unless the code is an error). A provider may call it
    // from any thread; the manager hands each event to the game's main loop.
    using Handler = std::function<void(int code, const std::string& error)>;

    virtual ~AdProvider() = default;
    // Set once, before the first initialisation: the player said they are under 14.
    virtual void setChildDirected(bool on) = 0;
    virtual void initialize() = 0;
    virtual void setRewardedHandler(Handler handler) = 0;
    virtual bool isRewardedLoaded() const = 0;
    // Shows a rewarded advertisement; `placement` may be empty.
    virtual void showRewarded(const std::string& placement) = 0;
    // Whether an advertisement covers the game now.
    virtual bool isShowing() const { return false; }
    // The back key while an advertisement covers the game.
    virtual void backKey() {}
    // Called once a frame on the main loop with the frame's unscaled seconds.
    virtual void update(float realDt) { (void)realDt; }
};

}  // namespace tw
