#pragma once
// A headless engine for tests: no window, no drawing, silent audio, settings in memory,
// seeded random numbers, and a scene built by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include <initializer_list>

#include "audio/SoundEffectsManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace tw::test {

// A fresh folder for one test, named after it under the system's temporary folder, removed
// after it.
struct TempFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("tw-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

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
