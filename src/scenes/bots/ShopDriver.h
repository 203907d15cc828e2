#pragma once
// Plays the "Shop" scene through its buttons, as a player's taps would: what the autoplay and
// monkey runs share. Every press goes through the same hit test as a click, so a button that
// is hidden, covered or not interactable cannot be pressed.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace tw {

class Engine;

class ShopDriver {
public:
    ShopDriver(Engine& engine, uint32_t seed);

    // Advances game time by whole 60 Hz frames; returns how many.
    long wait(double seconds);
    // Steps frame by frame until `done` holds; false after `seconds` of game time.
    bool waitUntil(const std::function<bool()>& done, double seconds);
    // Presses the button; false when the player could not have pressed it.
    bool tap(const std::string& address);
    // The addresses of the buttons a player can press now (visible, interactable, uncovered).
    std::vector<std::string> offered();
    // The offered buttons whose handler (the part after the last '.') passes `accept`.
    std::vector<std::string> offered(const std::function<bool(const std::string& cls, const std::string& handler)>& accept);

    // Random numbers of the driver's own, from its seed.
    double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }
    template <class T>
    const T& pick(const std::vector<T>& from) { return from[static_cast<size_t>(below(static_cast<int>(from.size())))]; }

    // Shop buttons by the shape of their address, so that new ones are found as they appear.
    static bool isPurchase(const std::string& cls, const std::string& handler);
    static bool isOpener(const std::string& cls, const std::string& handler);
    static bool isCloser(const std::string& cls, const std::string& handler);

    // Closes panels until the start button is offered; false when no offered button gets there.
    bool backToStartButton();

    Engine& engine() { return engine_; }

    // While waiting, closes the save notice once it comes up, as a player reading it would.
    void closeSaveNoticeWhenShown() { closeNotice_ = true; }
    // The save notice came up (and was closed) while waiting.
    bool sawSaveNotice() const { return noticeClosed_; }

private:
    void afterStep();

    bool closeNotice_ = false;
    bool noticeClosed_ = false;
    Engine& engine_;
    std::mt19937 random_;
};

}  // namespace tw
