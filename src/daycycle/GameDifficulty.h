#pragma once
// The game mode: manual (the player applies the tools) or automatic (the barber cuts alone,
// for less money). Chosen with two arrows and written at every press.
#include <string>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class TextLabel;
class StrechTextOBJ;
class SceneObject;
class RectTransform;

class GameDifficulty : public Component, public InstanceSlot<GameDifficulty> {
public:
    using InstanceSlot<GameDifficulty>::GET;
    int gameMode = 0;
    std::string SaveGameMode = "SaveGameMode";
    TextLabel* GameMode_txt_TMP = nullptr;
    StrechTextOBJ* stretchObject = nullptr;
    // The name's rect, moved this far (canvas units) away from the one arrow shown.
    RectTransform* labelRect = nullptr;
    float labelShift = 0;

    void LoadData();
    void UpdateUI();
    void BTN_Left_GM();
    void BTN_Right_GM();
    void SaveGameDifficulty();
    void ResetGameDifficulty();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override {
        releaseSlot();
    }

private:
    void refuse();
};

}  // namespace tw
