#pragma once
// A headless engine for tests: no window, no drawing, silent audio, settings in memory,
// seeded random numbers, and a scene built by the test.
#include <cmath>
#include <functional>

#include <initializer_list>

#include "audio/SoundEffectsManager.h"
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

// A sound manager with one record per name ("click_sfx" plays "click_sfx.wav"), so tests can
// read which sounds were played from the silent audio's history.
inline SoundEffectsManager& addSounds(Scene& s, std::initializer_list<const char*> names) {
    auto& sfx = s.createObject("sfx").addComponent<SoundEffectsManager>();
    for (const char* n : names) sfx.sounds.push_back({n, std::string(n) + ".wav", 1, false});
    SoundEffectsManager::setUpPlayers(sfx.sounds);
    return sfx;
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
    // One frame stepped, drawn and shown, as the window's loop makes it; whether it was drawn
    // afresh (false: it showed what was on screen already).
    bool drawnFrame() {
        frames(1);
        engine.draw();
        engine.present();
        return engine.graphics() && engine.graphics()->lastFrameDrawn();
    }

    Engine engine;
};

}  // namespace tw::test
