#include "frontend/MainMenu.h"

#include "audio/SoundEffectsManager.h"
#include "barbers/Barber.h"
#include "barbers/CameraZoom.h"
#include "customers/CustomerSpwner.h"
#include "daycycle/GameEvents.h"
#include "daycycle/GameManager.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/doorSignRotate.h"
#include "frontend/LoadingScreen.h"
#include "persistence/Saves.h"
#include "frontend/setLanguage.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/BarberChairManager.h"
#include "shop/UpgradeShop.h"
#include "ui_motion/barberButtonsPanel.h"

namespace tw {


void MainMenu::start() {
    claimSlot();
    transSpeed = GameManager::SpeedUI;
    startRoutine(LoadData());
}

Routine MainMenu::LoadData() {
    auto step = [](const std::string& word) {
        if (LoadingScreen::ls) LoadingScreen::ls->UpdateUI(currentWords().loading + " " + word);
    };
    co_await WaitSeconds{0.25f};
    step(currentWords().playerData);
    if (Saves::sv) Saves::sv->LoadPlayerData();
    co_await WaitSeconds{0.25f};
    step(currentWords().equipment);
    if (Saves::sv) Saves::sv->LoadToolsData();
    co_await WaitSeconds{0.25f};
    step(currentWords().Chairs);
    if (Saves::sv) Saves::sv->LoadChairsData();
    co_await WaitSeconds{0.25f};
    step(currentWords().hairstyles);
    if (Saves::sv) Saves::sv->LoadHairStylesData();
    co_await WaitSeconds{0.25f};
    step("Shop Decorations");
    if (Saves::sv) Saves::sv->LoadShopDecorations();
    co_await WaitSeconds{0.25f};
    if (Saves::sv) Saves::sv->LoadShopItemsData();
    co_await WaitSeconds{0.25f};
    step(currentWords().complete);
    dataLoaded = true;
    co_await WaitSeconds{0.5f};
    MainMenuTab_MoveIn();
    if (LoadingScreen::ls) LoadingScreen::ls->Move(false);
}

void MainMenu::LoadMainMenu() {
    if (GameManager::GET) GameManager::GET->ShowBlur();
}

void MainMenu::update() {
    const Words& w = currentWords();
    if (menuPlay_TMP) menuPlay_TMP->text = w.play;
}

void MainMenu::BTN_StartGame() {
    auto* gm = GameManager::GET;
    if (!gm) return;
    if (gm->barState == BarSates::Barbershop_Upgrade) {
        if (auto* m = BarberChairManager::GET)
            if (m->barber1Data) m->barber1Data->barberDayExp = 0;
        StartDay();
        playSfx("play_sfx");
        if (gm->doorSign) gm->doorSign->callSign();
    } else if (gm->barState == BarSates::MainMenu) {
        CallUpgradeShop();
        playSfx("openGame_sfx");
    }
    gm->HideBlur();
    MainMenuTab_MoveOut();
}

void MainMenu::StartDay() {
    GameManager::GET->StartBusiness();
    if (CustomerSpwner::GET) CustomerSpwner::GET->StartUP();
    if (auto* m = BarberChairManager::GET)
        for (int n = 1; n <= 3; ++n)
            if (auto* b = m->station(n)) b->BarStoolStates = barStoolStates::NextActive;
    if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_IN();
    UPgradeUI_MoveOut();
    if (CameraZoom::GET) CameraZoom::GET->MoveCam_toBarberShopPlay();
}

void MainMenu::CallUpgradeShop() {
    if (!GameManager::GET) return;
    GameManager::GET->barState = BarSates::Barbershop_Upgrade;
    UPgradeUI_MoveIn();
    if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_IN();
    if (CameraZoom::GET) CameraZoom::GET->MoveCam_toBarberShopUpgrade();
    if (ZAR::z) ZAR::z->UpdateUI(ZAR::z->Zar);
    if (GameEvents::current) GameEvents::current->UpdateShopHUD();
}

void MainMenu::BTN_ToMainMenu() {
    auto* gm = GameManager::GET;
    if (!gm) return;
    if (gm->barState == BarSates::Barbershop_Upgrade) UPgradeUI_MoveOut();
    if (CameraZoom::GET) CameraZoom::GET->MoveCam_toMainMenu();
    MainMenuTab_MoveIn();
    gm->barState = BarSates::MainMenu;
    gm->ShowBlur();
    playSfx("back_sfx");
}

void MainMenu::MainMenuTab_MoveIn() {
    if (!MainMenuTab_OBJ) return;
    SceneObject& tab = *MainMenuTab_OBJ;
    if (GameManager::GET && GameManager::GET->barState != BarSates::MainMenu) playSfx("swoosh_sfx");
    tab.setActive(true);
    auto& tw = Engine::get().tweens();
    tw.cancelAll(tab);
    tw.moveX(tab, 0, transSpeed).setEase(Ease::OutQuad);
    tw.alpha(tab, 1, transSpeed).setFrom(0.0f);
}

void MainMenu::MainMenuTab_MoveOut() {
    if (!MainMenuTab_OBJ || !MainMenuTab_OBJ->activeSelf()) return;
    SceneObject& tab = *MainMenuTab_OBJ;
    playSfx("swoosh_sfx");
    auto& tw = Engine::get().tweens();
    tw.cancelAll(tab);
    tw.moveX(tab, -520, transSpeed).setEase(Ease::InQuad).setOnComplete([&tab] { tab.setActive(false); });
    tw.alpha(tab, 0, transSpeed).setFrom(1.0f);
}

void MainMenu::UPgradeUI_MoveIn() {
    if (UpgradeShop::GET) UpgradeShop::GET->UPgradeUI_MoveIn();
}

void MainMenu::UPgradeUI_MoveOut() {
    if (UpgradeShop::GET) UpgradeShop::GET->UPgradeUI_MoveOut();
}

}  // namespace tw
