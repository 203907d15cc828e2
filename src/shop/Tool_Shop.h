#pragma once
// A tool's upgrade: its kind, its level 1..4, the working time of a step at each level, and
// the tool's card on the tools page of the shop, where the next level is bought.
#include <array>
#include <string>

#include "platform/Component.h"

namespace tw {

class ChangeAnimState;
class GameManager;
class SceneObject;
class TextLabel;
class UIParticleBurst;

enum class WhichTool { HairCombs = 0, ElectricClipper = 1, AfroComb = 2, DusterBrush = 3, StraightRazor = 4,
                       Scissors = 5, TwistComb = 6, ElectricTrimmer = 7 };
// The tool's name in cutting orders; empty for a kind no order uses.
const char* toolName(WhichTool kind);

class Tool_Shop : public Component {
public:
    int Tool_UpgradeLVL_val = 1;  // 0 only when nothing was ever stored and no reset ran
    WhichTool whichTool = WhichTool::HairCombs;
    GameManager* GM = nullptr;  // set by the scene
    SceneObject* button = nullptr;  // the upgrade button; its object name is the card's title
    ChangeAnimState* BTN_Anime = nullptr;
    TextLabel* BTNtext_TMP = nullptr;
    TextLabel* title_txt = nullptr;
    std::array<SceneObject*, 4> item_lvl_obj{};  // item_lvl1_obj .. item_lvl4_obj
    SceneObject* Locked_icon = nullptr;
    SceneObject* goldCoin_icon = nullptr;
    SceneObject* Unlocked_icon = nullptr;
    std::string SaveTool_UpgradeLVl;
    float UnlockPrice = 500;  // price of the next level; the scene's value stands where the rule gives none
    float lvl2Req = 0, lvl3Req = 0, lvl4Req = 0;
    float lvl1WaitTime = 0, lvl2WaitTime = 0, lvl3WaitTime = 0, lvl4WaitTime = 0;
    UIParticleBurst* coinEffect_efx = nullptr;
    SceneObject* coinEfx_pos = nullptr;
    TextLabel* Tool_UpgradeLVL_TMP = nullptr;

    void LoadData();
    void SaveToolData();
    void ResetTool();
    void BTN_UpgradeItem();
    // Sets UnlockPrice from the requirement of the level on offer and writes it on the button.
    void CalCosts(float requirement);
    // The working time at the current level; `fallback` when the level is outside 1..4.
    float waitTime(float fallback) const;

protected:
    void start() override;
    void update() override;

private:
    void isLocked_Unlocked();
    void enableButton();
    void disableButton();
    void setLevelLabel(int level);
    // What the card was last written from: the language, the level and the requirement of the
    // next, the player's level, the price and whether the page was open. No language table sits
    // at null: the first frame writes all.
    struct Face {
        const void* words = nullptr;
        int level = 0;
        float req = 0;
        int player = 0;
        float price = 0;
        bool pageOpen = false;
        bool operator==(const Face&) const = default;
    };
    Face shown_;
};

}  // namespace tw
