#pragma once
// The game-wide notification hub of the shop scene. Components that cause a global moment
// raise a channel without knowing who listens.
#include "platform/Channel.h"
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class GameEvents : public Component, public InstanceSlot<GameEvents> {
public:
    // Set when the hub's object is created, before anything in the scene starts.
    static inline GameEvents*& current = InstanceSlot<GameEvents>::GET;

    Channel<> onCloseShop;
    Channel<> onResetGame;
    Channel<> onUpdateShopHUD;
    Channel<> onSetLang;
    Channel<> onEnableBarberBTN;
    Channel<> onCompleteMoveOut;
    Channel<> onMoveAchievementsPanelUI_IN;
    Channel<> onMoveAchievementsPanelUI_OUT;
    Channel<> onAchievmentCompleted;

    void CloseShop() { onCloseShop.raise(); }
    void ResetGame() { onResetGame.raise(); }
    void UpdateShopHUD() { onUpdateShopHUD.raise(); }
    void SetLang() { onSetLang.raise(); }
    void EnableBarberBTN() { onEnableBarberBTN.raise(); }
    void CompleteMoveOut() { onCompleteMoveOut.raise(); }
    void MoveAchievementsPanelUI_IN() { onMoveAchievementsPanelUI_IN.raise(); }
    void MoveAchievementsPanelUI_OUT() { onMoveAchievementsPanelUI_OUT.raise(); }
    void AchievmentCompleted() { onAchievmentCompleted.raise(); }

protected:
    void awake() override { claimSlot(); }
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
