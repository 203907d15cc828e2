#include "ui_motion/CoinFlight.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {


void CoinFlight::onDestroy() {
    releaseSlot();
}

void CoinFlight::fly(Vec2 fromCanvas, int count) {
    auto& rnd = Engine::get().random();
    int n = std::min<int>({count, static_cast<int>(coins.size()), static_cast<int>(flights_.size())});
    int sent = 0;
    for (size_t i = 0; i < coins.size() && i < flights_.size() && sent < n; ++i) {
        Flight& f = flights_[i];
        if (f.age >= 0) continue;  // still on its way from an earlier payment
        f.from = {fromCanvas.x + rnd.range(-24.0f, 24.0f), fromCanvas.y + rnd.range(-16.0f, 16.0f)};
        // Each coin first rises a little to one side, then swings round to the wallet.
        f.lift = {rnd.range(-90.0f, 90.0f), rnd.range(-150.0f, -90.0f)};
        f.delay = stagger * static_cast<float>(sent);
        f.age = 0;
        ++sent;
    }
}

int CoinFlight::flying() const {
    int n = 0;
    for (const Flight& f : flights_) n += f.age >= 0 ? 1 : 0;
    return n;
}

void CoinFlight::update() {
    // Between payments no coin is on its way: the wallet's and the canvas's places are not needed.
    if (flying() == 0) return;
    float dt = Engine::get().time().deltaTime;
    Vec2 to{0, 0};
    if (wallet) to = wallet->canvasRect().center();
    // The coins hang on an object that covers the canvas from its top-left corner, so their
    // anchored positions are canvas points offset by that corner.
    Rect frame = object().getComponent<RectTransform>() ? object().getComponent<RectTransform>()->canvasRect() : Rect{};
    for (size_t i = 0; i < coins.size() && i < flights_.size(); ++i) {
        Flight& f = flights_[i];
        SceneObject* coin = coins[i];
        if (f.age < 0) continue;
        f.age += dt;
        float t = (f.age - f.delay) / flightSeconds;
        if (t >= 1) {
            f.age = -1;
            coin->setActive(false);
            continue;
        }
        if (t < 0) continue;
        if (!coin->activeSelf()) coin->setActive(true);
        // A quadratic curve through the lifted point, quickening towards the end.
        float e = t * t * (3 - 2 * t);
        Vec2 mid{f.from.x + f.lift.x, f.from.y + f.lift.y};
        float a = (1 - e) * (1 - e), b = 2 * (1 - e) * e, c = e * e;
        Vec2 p{a * f.from.x + b * mid.x + c * to.x, a * f.from.y + b * mid.y + c * to.y};
        coin->transform.localPosition.x = p.x - frame.x;
        coin->transform.localPosition.y = p.y - frame.y;
        float k = 1.15f - 0.45f * e;
        coin->transform.localScale = {k, k, 1};
    }
}

}  // namespace tw
