/*
 * Slides the day report and the bonus offer in and out. The report also fills the experience bar
 * and switches the blur, while the offer sets its texts and starts a countdown that holds back the
 * close button. Both panels start hidden.
 */
#include "daycycle/gameOverPanel.h"

#include "daycycle/GameManager.h"
#include "daycycle/playerLVL.h"
#include "frontend/setLanguage.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/GUITween.h"

namespace tw {


void gameOverPanel::start() {
    if (ReportPanel) ReportPanel->HidePanel();
    if (x2RewardPanel) x2RewardPanel->HidePanel();
    if (Close_BTN) Close_BTN->setActive(false);
}

void gameOverPanel::Move_IN(WhichPanel panel) {
    if (panel == WhichPanel::Report) {
        // A maximum of zero would divide by zero, so the bar then keeps its old fill.
        if (XP_Bar_img && playerLVL::GET && playerLVL::GET->PlayerMaxLVLXP_val > 0)
            XP_Bar_img->fillAmount = playerLVL::GET->PlayerXP_val / playerLVL::GET->PlayerMaxLVLXP_val;
        if (ReportPanel) ReportPanel->Move_IN(true);
        if (GameManager::GET) GameManager::GET->ShowBlur();
        return;
    }
    if (Close_BTN) Close_BTN->setActive(false);
    if (x2RewardPanel) x2RewardPanel->Move_IN(true);
    WaitTime = 5;
    // Raised before the routine starts, because the routine copies the number as its own; an older
    // countdown then sees a mismatch when it wakes and ends.
    ++countdownId_;
    startRoutine(countdown());
    const Words& w = currentWords();
    if (Header_text) Header_text->text = w.dayCompleted_txt;
    if (SubHeader_text) SubHeader_text->text = w.Bonus_txt;
    if (Claim_text) Claim_text->text = w.Claim_txt;
    if (Reward_text) Reward_text->text = w.Reward;
    if (Nothanks_text) Nothanks_text->text = w.NoThanks;
}

Routine gameOverPanel::countdown() {
    const int id = countdownId_;
    // The first number waits for one panel time after the offer starts to move in.
    co_await WaitSeconds{GameManager::SpeedUI};
    for (;;) {
        if (id != countdownId_) co_return;  // a newer offer has its own countdown
        if (WaitTime > 0) {
            if (Timer_text)
                Timer_text->text = currentWords().TimeLeft_txt + ": " + std::to_string(static_cast<int>(WaitTime)) + "S";
            // Lowered after the label is written, so the player sees 5, 4, 3, 2, 1, a second each,
            // and the close button appears when the value reaches 0.
            WaitTime -= 1;
            co_await WaitSeconds{1};
        } else {
            if (Timer_text) Timer_text->text.clear();
            if (Close_BTN) Close_BTN->setActive(true);
            co_return;
        }
    }
}

void gameOverPanel::Move_Out(WhichPanel panel) {
    if (panel == WhichPanel::Report) {
        if (ReportPanel) ReportPanel->Move_IN(false);
        if (GameManager::GET) GameManager::GET->HideBlur();
    } else if (x2RewardPanel) {
        x2RewardPanel->Move_IN(false);
    }
}

void gameOverPanel::BTN_CloseRewardPanel() { Move_Out(WhichPanel::X2Reward); }

}  // namespace tw
