#pragma once
// Knows how to set every owner of stored data back to a new game, and marks that a game exists.
#include <string>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class GameManager;

class SaveGame : public Component, public InstanceSlot<SaveGame> {
public:
    using InstanceSlot<SaveGame>::GET;
    int NewGame = 0;
    std::string isNewGame = "isNewGame";
    std::string SaveDaysGrade = "SaveDaysGrade";
    GameManager* GM = nullptr;

    void LoadGame();
    void SaveNewGame();
    // Back to a new game. `wipeStore` false keeps what is already in the store (a new install's
    // start-up, whose store was emptied moments earlier).
    void resetGameData(bool wipeStore = true);
    Routine deleteGame();
    void SaveDayGrade();
    // Parts of the reset: the catalogue and the hairstyles, the tools, the decorations, and
    // the default floor and walls as the equipped ones.
    void ResetHairStyles();
    void ResetTools();
    void ResetShopItems();
    void setShopCustomization();
    static constexpr int kBonusHairStyles[5] = {12, 13, 14, 16, 17};

protected:
    void awake() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
