#pragma once
// Decides at the scene's start whether to load the game or make a new one, and starts the music.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class SaveGame;
class BgMusicManager;

class newgame : public Component, public InstanceSlot<newgame> {
public:
    using InstanceSlot<newgame>::GET;
    SaveGame* saveGame = nullptr;
    BgMusicManager* bgMusic = nullptr;

    // A second in: loads the saved game, or starts and stores a new one, then the music.
    Routine StartTheGame();
    // Loads the saved game into the manager, the menu and the catalogue.
    void LoadGame();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
