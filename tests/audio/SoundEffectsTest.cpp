// Playing sounds by name.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "TestEngine.h"
#include "audio/AudioEvents.h"
#include "audio/SoundEffectsManager.h"
#include "platform/Backends.h"

using namespace tw;
using tw::test::TestEngine;

TEST(SoundEffects, PlaysTheFirstRecordOfANameAndNothingForAnUnknownName) {
    TestEngine t;
    SoundEffectsManager* sfx = nullptr;
    AudioEvents* hub = nullptr;
    t.build([&](Scene& s) {
        SceneObject& o = s.createObject("sfx");
        sfx = &o.addComponent<SoundEffectsManager>();
        sfx->sounds = {{"ding_sfx", "ding_sfx.wav", 0.7f, false},
                       {"ding_sfx", "cash_sfx.wav", 0.3f, false},
                       {"click_sfx", "click_sfx.wav", 0.6f, false}};
        SoundEffectsManager::setUpPlayers(sfx->sounds);
        hub = &s.createObject("audio").addComponent<AudioEvents>();
    });
    auto& audio = t.engine.audio();
    sfx->Play("nothing_sfx");
    sfx->Play("Ding_sfx");  // names compare exactly
    EXPECT_TRUE(audio.history().empty());
    sfx->Play("ding_sfx");
    sfx->Play("ding_sfx");
    ASSERT_EQ(audio.history().size(), 2u);
    for (auto& r : audio.history()) {
        EXPECT_EQ(r.clip, "ding_sfx.wav");
        EXPECT_FLOAT_EQ(r.volume, 0.7f);
        EXPECT_EQ(r.player, sfx->sounds[0].source);  // the same player restarts: no layering
    }
    hub->Play_click();
    EXPECT_EQ(audio.history().back().clip, "click_sfx.wav");
    EXPECT_NE(audio.history().back().player, sfx->sounds[0].source);
}

// The device backend, on SDL's silent device: it opens the mixer when it is first asked for,
// plays a generated clip on a player, and stops it.
TEST(SoundEffects, TheDeviceBackendPlaysThroughTheMixerItOpens) {
    const char* before = getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        std::unique_ptr<Audio> audio = makeDeviceAudio();
        ASSERT_TRUE(audio->hasDevice()) << "the mixer did not open on the silent device";
        const int clip = audio->loadClip(std::string(TW_GENERATED_DIR) + "/sounds/click_sfx.wav");
        ASSERT_GE(clip, 0);
        EXPECT_LT(audio->loadClip(std::string(TW_GENERATED_DIR) + "/sounds/no_such_sound.wav"), 0);
        const int player = audio->createPlayer();
        audio->play(player, clip, 0.5f, true);
        EXPECT_TRUE(audio->isPlaying(player));
        audio->stop(player);
        EXPECT_FALSE(audio->isPlaying(player));
    }
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}
