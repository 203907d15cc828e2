/*
 * Slides the barber menu in and out, fills it from Selected_Barber and turns its button presses
 * into skill events or rewarded ads. Opening disables the upgrade view's buttons, and they come
 * back only in Hide_panel, which the slide-out calls when it completes. The skill buttons go
 * through buy(), which checks the price against Selected_Barber but hands the number `wb` to the
 * event, so both must refer to the same barber before the menu is used.
 */
#include "barbers/barberMenu.h"

#include "ads_social/AdsManager.h"
#include "audio/SoundEffectsManager.h"
#include "barbers/BarberChar.h"
#include "barbers/BarberEvents.h"
#include "daycycle/GameManager.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/UpgradeShop.h"
#include "ui_motion/StrechTextOBJ.h"
#include "ui_motion/barberButtonsPanel.h"
#include "ui_motion/sideButtonsMove.h"

namespace tw {


void barberMenu::update() {
    // The texts follow the language while the menu is open.
    if (Selected_Barber && _gameObject && _gameObject->activeSelf()) Selected_Barber->SetMenuText();
}

// An index outside its list gives an empty sprite name instead of a bad read: with four heads,
// both -1 and 4 end up empty.
void barberMenu::CreateBarberFace(int Head, int Ear, int Nose, int Hairs) {
    auto pick = [](const std::vector<std::string>& list, int i) -> std::string {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : std::string();
    };
    if (BarberHead_img) BarberHead_img->sprite = pick(Heads, Head);
    if (BarberEar_img) BarberEar_img->sprite = pick(Ears, Ear);
    if (BarberNose_img) BarberNose_img->sprite = pick(Noses, Nose);
    if (BarberHair_img) BarberHair_img->sprite = pick(Hair, Hairs);
}

void barberMenu::BarberMenu_MoveIN() {
    if (Selected_Barber) {
        Selected_Barber->ShowText();
        Selected_Barber->setBarberFace();
    }
    playSfx("swoosh_sfx");
    if (!_gameObject) return;
    SceneObject& p = *_gameObject;
    p.setActive(true);
    if (GameManager::GET) GameManager::GET->ShowBlur();
    // The upgrade view's buttons and its exit button wait while the menu covers them.
    if (UpgradeShop::GET) {
        UpgradeShop::GET->DisableButtons();
        UpgradeShop::GET->MoveINGUITweens(0);
    }
    auto& tw = Engine::get().tweens();
    // Drops a slide-out that is still running; its completion would otherwise call Hide_panel on
    // the menu that was just reopened.
    tw.cancelAll(p);
    tw.moveX(p, shownX, GameManager::SpeedUI);
    tw.alpha(p, 1, GameManager::SpeedUI).setFrom(0.0f);
}

void barberMenu::BarberMenu_MoveOUT() {
    playSfx("swoosh_sfx");
    playSfx("back_sfx");
    if (!_gameObject) return;
    SceneObject& p = *_gameObject;
    auto& tw = Engine::get().tweens();
    tw.cancelAll(p);
    // Hiding waits for the end of the slide, because the object must stay active to be seen
    // moving.
    tw.moveX(p, hiddenX, GameManager::SpeedUI).setOnComplete([this] { Hide_panel(); });
    tw.alpha(p, 0, GameManager::SpeedUI).setFrom(1.0f);
    if (GameManager::GET) GameManager::GET->HideBlur();
    if (sideButtonsMove::GET) sideButtonsMove::GET->Move_IN();
    if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_IN();
}

void barberMenu::Hide_panel() {
    Barber = 0;
    if (_gameObject) _gameObject->setActive(false);
    if (UpgradeShop::GET) {
        UpgradeShop::GET->EnableButtons();
        UpgradeShop::GET->MoveINGUITweens(1);
    }
}

void barberMenu::SetText() {
    if (Selected_Barber) Selected_Barber->ShowText();
}

void barberMenu::refuse() {
    playSfx("error_sfx");
    if (Skillpoint_obj) Skillpoint_obj->startRoutine(Skillpoint_obj->flashRed());
}

// Buys only when the points cover the cost and the level is below the maximum: 2 points pay a cost
// of 2, but a level already equal to maxSkillLVL is refused. Neither points nor level change here;
// that is left to whoever handles the raised event.
void barberMenu::buy(int level, int cost, void (*raise)(int)) {
    if (!Selected_Barber) return;
    if (Selected_Barber->SkillPoints >= cost && level < static_cast<int>(Selected_Barber->maxSkillLVL)) {
        raise(wb);
    } else {
        refuse();
    }
}

void barberMenu::BTN_LevelUP_CuttingEdge() {
    // Tested here as well as in buy(), since the arguments below read the barber before buy()
    // runs.
    if (!Selected_Barber) return;
    buy(Selected_Barber->cuttingEdgeLVL, Selected_Barber->cuttingEdge_cost,
        [](int b) { if (BarberEvents::be) BarberEvents::be->LVLCuttingEgde(b); });
}

void barberMenu::BTN_LevelUP_Charisma() {
    if (!Selected_Barber) return;
    buy(Selected_Barber->CharismaLVL, Selected_Barber->Charisma_cost,
        [](int b) { if (BarberEvents::be) BarberEvents::be->LVLCharisma(b); });
}

void barberMenu::BTN_LevelUP_Untangled() {
    if (!Selected_Barber) return;
    buy(Selected_Barber->UntangledLVL, Selected_Barber->Untangled_cost,
        [](int b) { if (BarberEvents::be) BarberEvents::be->LVLUntangled(b); });
}

void barberMenu::BTN_Respec() {
    if (!Selected_Barber || Selected_Barber->RespecSkillpoints <= 0) {
        refuse();
        return;
    }
    if (AdsManager::ads) {
        // Set before the ad is requested: both reward buttons make the same show call, so this
        // field is what tells respec from experience boost.
        AdsManager::ads->rewardAdType = RewardAdType::Respec;
        AdsManager::ads->ShowRespecVideoReward(wb);
    }
}

void barberMenu::BTN_EXPBoost() {
    if (AdsManager::ads) {
        AdsManager::ads->rewardAdType = RewardAdType::EXPBoost;
        AdsManager::ads->ShowRespecVideoReward(wb);
    }
}

}  // namespace tw
