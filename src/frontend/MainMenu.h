#pragma once
// The front end of the shop scene: the play button that leads from the main menu to the
// upgrade shop and from the upgrade shop into a business day.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class SceneObject;
class TextLabel;

class MainMenu : public Component, public InstanceSlot<MainMenu> {
public:
    using InstanceSlot<MainMenu>::GET;
    float transSpeed = 0.25f;
    SceneObject* MainMenuTab_OBJ = nullptr;
    TextLabel* menuPlay_TMP = nullptr;
    // Set when the start-up loading routine has loaded every kind of data.
    bool dataLoaded = false;

    void BTN_StartGame();
    void CallUpgradeShop();
    void BTN_ToMainMenu();
    void MainMenuTab_MoveIn();
    void MainMenuTab_MoveOut();
    void LoadMainMenu();
    // The start-up loading routine: asks each kind of data to load, one every 0.25 s.
    Routine LoadData();

protected:
    void awake() override { claimSlot(); }
    void start() override;
    void update() override;
    void onDestroy() override {
        releaseSlot();
    }

private:
    void StartDay();
    void UPgradeUI_MoveIn();
    void UPgradeUI_MoveOut();
};

}  // namespace tw
