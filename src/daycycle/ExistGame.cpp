#include "daycycle/ExistGame.h"

#include "daycycle/GameManager.h"
#include "frontend/MainMenu.h"
#include "frontend/setLanguage.h"
#include "persistence/Saves.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/GUITween.h"

namespace tw {


void ExistGame::awake() {
    claimSlot();
    Engine::get().setClosingHandler([this] { OnAppClosing(); });
}

void ExistGame::onDestroy() {
    releaseSlot();
    Engine::get().setClosingHandler(nullptr);
}

void ExistGame::SaveAll() {
    // Player data, decorations and barbers reach the disk together or not at all.
    SaveEventScope save(Engine::get().settings());
    if (auto* s = Saves::sv) {
        s->SavePlayerData();
        s->SaveShopDecorations();
        s->SaveBarberCharData();
    }
}

bool ExistGame::betweenDays() {
    auto* gm = GameManager::GET;
    if (!gm) return false;
    if (gm->barState == BarSates::Barbershop_Upgrade) return true;
    // The main menu counts once everything has loaded: saving before that would write the
    // values of a half-loaded game over the stored ones.
    return gm->barState == BarSates::MainMenu && MainMenu::GET && MainMenu::GET->dataLoaded;
}

void ExistGame::Exit() {
    if (exiting_) return;
    exiting_ = true;
    startRoutine(exitRoutine());
}

Routine ExistGame::exitRoutine() {
    if (gep.UIText) gep.UIText->text = currentWords().savingYourBarbershopData;
    // Nothing under the panel takes a press any more: a day started or a purchase made in
    // the last two seconds would be cut off by the quit, after the save.
    if (gep.dim) gep.dim->setActive(true);
    if (gep.panel) gep.panel->Move_IN(true);
    SaveAll();
    // Real seconds: the play button is still reachable while the panel grows, and a day
    // started and paused under it would stop a wait in game time, leaving the game frozen
    // under a panel that covers the pause panel's buttons.
    co_await WaitSecondsRealtime{2};
    Engine::get().os().quit();
}

void ExistGame::OnAppClosing() {
    // The exit routine has saved already.
    if (exiting_) return;
    // Closed on the day's report, the day is saved already, the barbers' experience with it;
    // crediting again gives only what a day left behind after the report opened, if anything.
    if (auto* gm = GameManager::GET; gm && gm->barState == BarSates::CloseDay) {
        gm->creditBarbersDayExp();
        return;
    }
    if (!betweenDays()) return;
    SaveAll();
}

}  // namespace tw
