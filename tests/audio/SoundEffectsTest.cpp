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

// The device backend, on SDL's silent device: it opens once the first frame is up (start),
// taking over the clips, players and sounds asked for before, and plays through the mixer it
// opens.
TEST(SoundEffects, TheDeviceBackendOpensAtStartWithWhatWasAskedBefore) {
    const char* before = getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        const std::string sounds = std::string(TW_GENERATED_DIR) + "/sounds/";
        std::unique_ptr<Audio> audio = makeDeviceAudio();
        const int click = audio->loadClip(sounds + "click_sfx.wav");
        ASSERT_GE(click, 0);
        EXPECT_LT(audio->loadClip(sounds + "no_such_sound.wav"), 0);
        const int music = audio->createPlayer(), chime = audio->createPlayer();
        audio->play(music, click, 0.5f, true);
        audio->play(chime, click, 1.0f, false);
        audio->stop(chime);  // stopped before the device opened: not started then
        audio->setListenerVolume(0.25f);
        audio->start();
        ASSERT_TRUE(audio->hasDevice()) << "the mixer did not open on the silent device";
        EXPECT_TRUE(audio->isPlaying(music)) << "the music asked for before was handed over";
        EXPECT_FALSE(audio->isPlaying(chime));
        EXPECT_FLOAT_EQ(audio->listenerVolume(), 0.25f);
        // Clips and players after the start go straight to the device.
        const int ding = audio->loadClip(sounds + "ding_sfx.wav");
        ASSERT_GT(ding, click);
        const int late = audio->createPlayer();
        audio->play(late, ding, 1.0f, true);
        EXPECT_TRUE(audio->isPlaying(late));
        audio->stop(music);
        EXPECT_FALSE(audio->isPlaying(music));
        ASSERT_FALSE(audio->history().empty());
        EXPECT_EQ(audio->history().front().clip, "click_sfx.wav");
        EXPECT_EQ(audio->history().back().clip, "ding_sfx.wav");
    }
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}
