#include "audio/BgMusicManager.h"

namespace tw {

void BgMusicManager::LoadBGManager() {
    if (loaded_) return;  // one player per record, however often the game is set up
    SoundEffectsManager::setUpPlayers(sounds);
    loaded_ = true;
}

void BgMusicManager::Play(std::string_view name) { SoundEffectsManager::playFirst(sounds, name); }

}  // namespace tw
