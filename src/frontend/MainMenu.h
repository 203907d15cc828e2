#pragma once
// The front end of the shop scene: the main-menu and settings tabs, the play button that leads
// from the main menu to the upgrade shop and from the upgrade shop into a business day, sound
// on and off, and the studio's pages.
#include <string>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class SceneObject;
class TextLabel;
class UIImage;

// The outside pages the menu can open; an empty address hides its button.
struct MenuLinks {
    std::string instagram;
    std::string facebook;
    std::string youtube;
    std::string moreGames;
    std::string storePage;  // this game's own page, for sharing
};

// Where a tab sits when shown and where it slides to when it goes.
struct TabSlide {
    float shownX = 0;
    float hiddenX = 0;
};

class MainMenu : public Component, public InstanceSlot<MainMenu> {
public:
    using InstanceSlot<MainMenu>::GET;
    float transSpeed = 0.25f;
    SceneObject* MainMenuTab_OBJ = nullptr;
    SceneObject* SettingsTab_OBJ = nullptr;
    bool IsSoundMuted = false;
    UIImage* SoundsBTN_img = nullptr;
    std::string play_img;
    std::string mute_img;
    TextLabel* settingsHeader_TMP = nullptr;
    TextLabel* Sounds_TMP = nullptr;
    TextLabel* menuPlay_TMP = nullptr;
    TextLabel* reset_TMP = nullptr;
    TextLabel* language_TMP = nullptr;
    TextLabel* social_TMP = nullptr;
    TabSlide mainMenuSlide{0, -520};
    TabSlide settingsSlide{0, -280};
    MenuLinks links;
    // Set when the start-up loading routine has loaded every kind of data.
    bool dataLoaded = false;

    void BTN_StartGame();
    void BTN_Call_Settings();
    void BTN_Call_Settings_upgradeshop();
    void BTN_Back_Settings();
    void BTN_ToMainMenu();
    void BTN_Sound();
    void BTN_Instagram();
    void BTN_FaceBook();
    void BTN_YT();
    // Opens the studio's page of its other games.
    void BTN_MoreQVX();
    // Goes to the upgrade view between days: its HUD, buttons and camera.
    void CallUpgradeShop();
    void MainMenuTab_MoveIn();
    void MainMenuTab_MoveOut();
    void SettingsTab_MoveIn();
    void SettingsTab_MoveOut();
    // Blurs the shop behind the main menu as the game starts.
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
    void Hide_MainMenuTab();
    void Hide_SettingsTab();
    void openPage(const std::string& address);
    void leaveUpgradeView();
    void showExitButton(bool shown);
};

}  // namespace tw
