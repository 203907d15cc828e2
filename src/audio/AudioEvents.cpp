/*
 * Plays a few fixed sounds by name through the sound-effects manager looked up once as this
 * component wakes; if none was found, the play calls do nothing.
 */
#include "audio/AudioEvents.h"

#include "audio/SoundEffectsManager.h"
#include "platform/Scene.h"

namespace tw {

void AudioEvents::awake() {
    claimSlot();
    Sfx = object().scene().findObjectOfType<SoundEffectsManager>(true);
}

void AudioEvents::Play_click() { if (Sfx) Sfx->Play("click_sfx"); }
void AudioEvents::Play_back() { if (Sfx) Sfx->Play("back_sfx"); }
void AudioEvents::Play_swoosh() { if (Sfx) Sfx->Play("swoosh_sfx"); }
void AudioEvents::Play_cash_sfx() { if (Sfx) Sfx->Play("cash_sfx"); }
void AudioEvents::Play_equipItem_sfx() { if (Sfx) Sfx->Play("EquipItem_sfx"); }

}  // namespace tw
