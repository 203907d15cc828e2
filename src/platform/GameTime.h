#pragma once
// The game clock. `deltaTime` is scaled by `timeScale` (0 pauses the game);
// `unscaledDeltaTime` runs on for the few things that must move while paused.

namespace tw {

struct GameTime {
    double time = 0;          // game seconds since the engine started
    double realTime = 0;      // unscaled seconds since the engine started
    float deltaTime = 0;      // game seconds of the current frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    long frameCount = 0;

    void advance(float realDt) {
        unscaledDeltaTime = realDt;
        deltaTime = realDt * timeScale;
        time += deltaTime;
        realTime += realDt;
        ++frameCount;
    }
};

}  // namespace tw
