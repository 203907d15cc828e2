#include "audio/BgMusicManager.h"

namespace tw {

void BgMusicManager::LoadBGManager() {
    if (loaded_) return;  // one player per record, however often the game is set up
    SoundEffectsManager::setUpPlayers(sounds);
    loaded_ = true;
}

void BgMusicManager::Play(const std::string& name) { SoundEffectsManager::playFirst(sounds, name); }

}  // namespace tw
