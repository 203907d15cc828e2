#pragma once
// Named sound effects. Each record gets its own audio player when the manager sets up, so a
// sound that is played again restarts instead of layering, and two sounds play together.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

struct Sound {
    std::string name;
    std::string clip;  // file under the sounds folder
    float volume = 1;
    bool loop = false;
    int source = -1;   // the audio player made for this record
    int clipId = -1;
};

class SoundEffectsManager : public Component, public InstanceSlot<SoundEffectsManager> {
public:
    static inline SoundEffectsManager*& instance = InstanceSlot<SoundEffectsManager>::GET;
    std::vector<Sound> sounds;

    // Plays the first record with this exact name from the beginning; unknown names do nothing.
    // Names are views: a sound named by a long literal plays without building a string.
    void Play(std::string_view name);

    // Creates the players for the records (done when the object is created).
    static void setUpPlayers(std::vector<Sound>& records);
    static void playFirst(std::vector<Sound>& records, std::string_view name);

protected:
    void awake() override;
    void onDestroy() override;
};

// Shorthand used by the game: plays through the manager when there is one.
void playSfx(std::string_view name);

}  // namespace tw
