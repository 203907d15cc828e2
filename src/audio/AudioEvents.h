#pragma once
// Shortcuts for the most common sound effects, and a channel that plays the equip sound.
#include "platform/Channel.h"
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class SoundEffectsManager;

class AudioEvents : public Component, public InstanceSlot<AudioEvents> {
public:
    static inline AudioEvents*& current = InstanceSlot<AudioEvents>::GET;
    SoundEffectsManager* Sfx = nullptr;
    Channel<> onPlaySFX;

    void Play_click();
    void Play_back();
    void Play_swoosh();
    void Play_cash_sfx();
    void Play_equipItem_sfx();
    // Raises onPlaySFX for whoever listens to it.
    void PlaySFX() { onPlaySFX.raise(); }

protected:
    void awake() override;
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
