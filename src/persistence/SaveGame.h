#pragma once
// Knows how to set every owner of stored data back to a new game, and marks that a game exists.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "platform/SettingsStore.h"

namespace tw {

class GameManager;
class SceneObject;

class SaveGame : public Component, public InstanceSlot<SaveGame> {
public:
    using InstanceSlot<SaveGame>::GET;
    int NewGame = 0;
    std::string isNewGame = "isNewGame";
    std::string SaveDaysGrade = "SaveDaysGrade";
    GameManager* GM = nullptr;
    SceneObject* ResetPanel_obj = nullptr;

    void LoadGame();
    void SaveNewGame();
    // Back to a new game. `wipeStore` false keeps what is already in the store (a new install's
    // start-up, whose store was emptied moments earlier).
    void resetGameData(bool wipeStore = true);
    // The reset the settings ask for: two seconds on, the game is made new. Everything written
    // from its start to its end (the barbers going back to level 1 at once, then the wipe and
    // every fresh value) is one save event, so a crash in between leaves the old game whole.
    Routine deleteGame();
    // A reset was confirmed and has not run yet.
    bool resetPending() const { return pendingSave_ != nullptr; }
    void SaveDayGrade();
    // Parts of the reset: the chairs, the catalogue and the hairstyles, the tools, the
    // decorations, and the default floor and walls as the equipped ones.
    void ResetWaitChairs();
    void ResetBarberChairs();
    void ResetHairStyles();
    void ResetTools();
    void ResetShopItems();
    // Puts the default floor and walls back on.
    void setShopCustomization();
    static constexpr int kBonusHairStyles[5] = {12, 13, 14, 16, 17};

protected:
    void awake() override { claimSlot(); }
    void onDestroy() override;

private:
    std::unique_ptr<SaveEventScope> pendingSave_;
};

}  // namespace tw
