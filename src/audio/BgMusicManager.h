#pragma once
// The background music: its players are made when the game has been set up, then the theme
// plays for the rest of the run.
#include <string>
#include <vector>

#include "audio/SoundEffectsManager.h"
#include "platform/Component.h"

namespace tw {

class BgMusicManager : public Component {
public:
    std::vector<Sound> sounds;
    // Sets up the music's players, once.
    void LoadBGManager();
    void Play(std::string_view name);
    bool loaded() const { return loaded_; }

private:
    bool loaded_ = false;
};

}  // namespace tw
