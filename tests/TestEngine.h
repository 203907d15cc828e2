#pragma once
// A headless engine for tests: no window, no drawing, silent audio, settings in memory,
// seeded random numbers, and a scene built by the test.
#include <cmath>
#include <functional>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace tw::test {

inline EngineOptions headlessOptions(bool withGraphics = false) {
    EngineOptions o;
    o.headless = true;
    o.withGraphics = withGraphics;
    o.memoryStore = true;
    o.hasSeed = true;
    o.seed = 7;
    o.assetDirs = {TW_ASSET_DIR, TW_GENERATED_DIR};
    return o;
}

class TestEngine {
public:
    explicit TestEngine(bool withGraphics = false) : engine(headlessOptions(withGraphics)) {
        setLogQuiet(true);
    }
    ~TestEngine() { setLogQuiet(false); }

    Scene& build(std::function<void(Scene&)> builder) {
        engine.registerScene("test", std::move(builder));
        engine.loadScene("test");
        return engine.scene();
    }
    // Whole frames of 1/60 s.
    void frames(long n) {
        for (long i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
    }
    void seconds(double s) { frames(std::lround(s * 60.0)); }

    Engine engine;
};

}  // namespace tw::test
