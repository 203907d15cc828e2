// Playing sounds by name.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "audio/AudioEvents.h"
#include "audio/SoundEffectsManager.h"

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
