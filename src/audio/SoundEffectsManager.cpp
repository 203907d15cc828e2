/*
 * Gives each sound record its own player and clip, then plays records by name. Setup has to come
 * first, since a record's ids start at -1.
 */
#include "audio/SoundEffectsManager.h"

#include "platform/Engine.h"

namespace tw {


// Run once per list: each run creates another player for every record.
void SoundEffectsManager::setUpPlayers(std::vector<Sound>& records) {
    auto& audio = Engine::get().audio();
    for (auto& s : records) {
        s.source = audio.createPlayer();
        std::string path = Engine::get().assetPath("sounds/" + s.clip);
        s.clipId = path.empty() ? -1 : audio.loadClip(path);
    }
}

void SoundEffectsManager::playFirst(std::vector<Sound>& records, std::string_view name) {
    for (auto& s : records) {
        if (s.name != name) continue;
        // A record without a player or clip stays silent, and a later one of the same name is not
        // tried.
        if (s.source >= 0 && s.clipId >= 0)
            Engine::get().audio().play(s.source, s.clipId, s.volume, s.loop);
        return;  // only the first record of a name ever plays
    }
}

void SoundEffectsManager::awake() {
    claimSlot();
    setUpPlayers(sounds);
}

void SoundEffectsManager::Play(std::string_view name) { playFirst(sounds, name); }

void SoundEffectsManager::onDestroy() {
    releaseSlot();
}

void playSfx(std::string_view name) {
    if (SoundEffectsManager::instance) SoundEffectsManager::instance->Play(name);
}

}  // namespace tw
