#pragma once
// Asks before the whole game is made new, and shows a busy state while the reset runs.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class SceneObject;
class TextLabel;

class resetGamePanel : public Component, public InstanceSlot<resetGamePanel> {
public:
    using InstanceSlot<resetGamePanel>::GET;
    TextLabel* resetHeader_TMP = nullptr;
    TextLabel* resetSubHeader_TMP = nullptr;
    TextLabel* resetContinueBTN_TMP = nullptr;
    TextLabel* resetCancelBTN_TMP = nullptr;
    TextLabel* resetAnime_TMP = nullptr;
    SceneObject* resetBTNPanel_obj = nullptr;
    SceneObject* resetAnimePanel_obj = nullptr;
    SceneObject* _gameObject = nullptr;
    // The dimmed screen behind the panel: shown and faded with it, never scaled.
    SceneObject* dim_obj = nullptr;

    // The settings tab's reset button: asks whether to reset the game.
    void BTN_Reset();
    // The confirmation: resets the game to a new one under the loading panel.
    void BTN_ResetGame();
    void BTN_BackReset();
    void ResetPanel_moveIn();
    void ResetPanel_moveOut();
    // Squashes the panel to a strip while the reset runs.
    void ResetPanel_moveToReset();
    // Up with its question, waiting for an answer.
    bool isAsking() const;

protected:
    void awake() override { claimSlot(); }
    void start() override;
    void onDestroy() override { releaseSlot(); }

private:
    void showBusy(bool busy);
};

}  // namespace tw
