/*
 * Runs the shop scene's menus, from loading the saved data to opening a business day. After
 * start() the LoadData routine fills the game step by step and then brings the main menu in. From
 * there GameManager's barState decides what the play and back buttons do, so the order in which
 * handlers read and change it matters. Tabs travel through slideTab, and a tab sliding out is
 * deactivated only by the callback at the end of its slide.
 */
#include "frontend/MainMenu.h"

#include "audio/SoundEffectsManager.h"
#include "barbers/Barber.h"
#include "barbers/BarberEvents.h"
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
#include "ui_motion/GUITween.h"
#include "ui_motion/barberButtonsPanel.h"
#include "ui_motion/sideButtonsMove.h"

namespace tw {


void MainMenu::start() {
    claimSlot();
    // Every start of the game begins with sound on: the choice is never stored.
    IsSoundMuted = false;
    if (SettingsTab_OBJ) SettingsTab_OBJ->setActive(false);
    transSpeed = GameManager::SpeedUI;
    startRoutine(LoadData());
}

// A coroutine, so frames are drawn during the waits and each caption can be seen. Counted from the
// start, the loads fall at about 0.25, 0.5, 0.75, 1, 1.25 and 1.5 s, dataLoaded is set at 1.75 s
// and the menu comes in at 2.25 s.
Routine MainMenu::LoadData() {
    auto step = [](const std::string& word) {
        if (LoadingScreen::ls) LoadingScreen::ls->UpdateUI(currentWords().loading + " " + word);
    };
    // Run again after a reset: until it ends, what the game holds is not all loaded.
    dataLoaded = false;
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
    // This load has no caption of its own; the one for the decorations stays up.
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

// The words are compared every frame, so a change of language shows without any notification, and
// a label is written only when its text differs.
void MainMenu::update() {
    const Words& w = currentWords();
    auto show = [](TextLabel* label, const std::string& text) {
        if (label && label->text != text) label->text = text;
    };
    show(menuPlay_TMP, w.play);
    show(Sounds_TMP, w.sound);
    show(settingsHeader_TMP, w.settings);
    show(reset_TMP, w.reset);
    show(language_TMP, w.language);
    show(social_TMP, w.social);
}

// One press moves one stage on: main menu to upgrade shop, or upgrade shop to business day. In
// other states it only clears the blur and sends the menu tab away.
void MainMenu::BTN_StartGame() {
    auto* gm = GameManager::GET;
    if (!gm) return;
    if (gm->barState == BarSates::Barbershop_Upgrade) {
        if (auto* m = BarberChairManager::GET)
            if (m->barber1Data) m->barber1Data->barberDayExp = 0;
        StartDay();
        playSfx("play_sfx");
        if (gm->doorSign) gm->doorSign->callSign();
        if (sideButtonsMove::GET) sideButtonsMove::GET->Move_OUT();
        showExitButton(false);
    } else if (gm->barState == BarSates::MainMenu) {
        CallUpgradeShop();
        playSfx("openGame_sfx");
    }
    gm->HideBlur();
    MainMenuTab_MoveOut();
}

// Needs a live GameManager, which BTN_StartGame has already checked. Stations are counted 1 to 3,
// and one that is null is skipped.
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
    // Set before UpdateShopHUD is raised below: playerLVL::UpdateUI writes the level only while
    // this state holds.
    GameManager::GET->barState = BarSates::Barbershop_Upgrade;
    UPgradeUI_MoveIn();
    if (sideButtonsMove::GET) sideButtonsMove::GET->Move_IN();
    showExitButton(true);
    if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_IN();
    if (UpgradeShop::GET && UpgradeShop::GET->UPgradeUI_GUI_OBJ) UpgradeShop::GET->UPgradeUI_GUI_OBJ->setActive(true);
    if (CameraZoom::GET) CameraZoom::GET->MoveCam_toBarberShopUpgrade();
    if (ZAR::z) ZAR::z->UpdateUI(ZAR::z->Zar);
    if (GameEvents::current) GameEvents::current->UpdateShopHUD();
    // Barbers are counted from 0 here, unlike the stations in StartDay.
    if (BarberEvents::be)
        for (int b = 0; b < 3; ++b) BarberEvents::be->SetBarberAnimation(b, 0);
}

// barState is left as it is, and BTN_Back_Settings relies on that to know which view to bring
// back.
void MainMenu::BTN_Call_Settings() {
    playSfx("click_sfx");
    MainMenuTab_MoveOut();
    SettingsTab_MoveIn();
    if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_OUT();
    if (sideButtonsMove::GET) sideButtonsMove::GET->Move_OUT();
    showExitButton(false);
}

void MainMenu::BTN_Call_Settings_upgradeshop() {
    playSfx("click_sfx");
    auto* gm = GameManager::GET;
    if (gm) gm->HideBlur();
    SettingsTab_MoveIn();
    // Shown again at once, so its fade starts over behind the tab.
    if (gm) gm->ShowBlur();
    if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_OUT();
    if (sideButtonsMove::GET) sideButtonsMove::GET->Move_OUT();
    showExitButton(false);
    // The shop's buttons wait until the tab has slid away again (Hide_SettingsTab).
    if (UpgradeShop::GET) UpgradeShop::GET->DisableButtons();
}

void MainMenu::BTN_Back_Settings() {
    playSfx("back_sfx");
    auto* gm = GameManager::GET;
    if (gm && gm->barState == BarSates::Barbershop_Upgrade) {
        gm->HideBlur();
        if (sideButtonsMove::GET) sideButtonsMove::GET->Move_IN();
        showExitButton(true);
        if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_IN();
    } else if (gm && gm->barState == BarSates::MainMenu) {
        if (MainMenuTab_OBJ) MainMenuTab_OBJ->setActive(true);
        MainMenuTab_MoveIn();
    }
    SettingsTab_MoveOut();
}

void MainMenu::BTN_ToMainMenu() {
    auto* gm = GameManager::GET;
    if (!gm) return;
    // Tested before barState is overwritten below, or the shop's HUD and buttons would stay on
    // screen.
    if (gm->barState == BarSates::Barbershop_Upgrade) leaveUpgradeView();
    if (CameraZoom::GET) CameraZoom::GET->MoveCam_toMainMenu();
    if (MainMenuTab_OBJ) MainMenuTab_OBJ->setActive(true);
    // Coming from another state, this call plays the swoosh because barState is not yet MainMenu.
    // BTN_Back_Settings calls it again below, this time without the swoosh, and the slide is
    // started afresh.
    MainMenuTab_MoveIn();
    gm->barState = BarSates::MainMenu;
    gm->ShowBlur();
    // The state is the main menu now: this plays the back sound and slides the settings tab
    // away, open or not.
    BTN_Back_Settings();
}

// Takes away the HUD and buttons that CallUpgradeShop brought in; the camera and barState are left
// to the caller.
void MainMenu::leaveUpgradeView() {
    UPgradeUI_MoveOut();
    if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_OUT();
    if (sideButtonsMove::GET) sideButtonsMove::GET->Move_OUT();
    showExitButton(false);
}

void MainMenu::showExitButton(bool shown) {
    if (UpgradeShop::GET && UpgradeShop::GET->ExitGame_GT) UpgradeShop::GET->ExitGame_GT->Move_IN(shown);
}

void MainMenu::BTN_Sound() {
    auto& audio = Engine::get().audio();
    if (IsSoundMuted) {
        IsSoundMuted = false;
        if (SoundsBTN_img) SoundsBTN_img->sprite = play_img;
        audio.setListenerVolume(1);
    } else {
        IsSoundMuted = true;
        if (SoundsBTN_img) SoundsBTN_img->sprite = mute_img;
        audio.setListenerVolume(0);
    }
    // Comes after the volume change, so the click is heard when sound returns and not when it is
    // muted.
    playSfx("click_sfx");
}

// With an empty address the click still sounds, but nothing opens.
void MainMenu::openPage(const std::string& address) {
    playSfx("click_sfx");
    // The address comes from the game's own links file; the system's browser opens it.
    if (!address.empty()) Engine::get().os().openUrl(address);
}

void MainMenu::BTN_Instagram() { openPage(links.instagram); }
void MainMenu::BTN_FaceBook() { openPage(links.facebook); }
void MainMenu::BTN_YT() { openPage(links.youtube); }
void MainMenu::BTN_MoreQVX() { openPage(links.moreGames); }

namespace {
// Slides a tab to `x` while its group fades to `alpha`, then runs `done`.
void slideTab(SceneObject& tab, float x, float alpha, float seconds, std::function<void()> done) {
    auto& tw = Engine::get().tweens();
    // A slide-out still under way must not reach its callback, which would hide a tab that is
    // coming back.
    tw.cancelAll(tab);
    // alpha also tells the direction: above 0 the tab is arriving and slows down, at 0 it is
    // leaving and speeds up.
    auto move = tw.moveX(tab, x, seconds).setEase(alpha > 0 ? Ease::OutQuad : Ease::InQuad);
    if (done) move.setOnComplete(std::move(done));
    // Callers pass 0 or 1, so the fade starts from the opposite end: 1 fades up from 0, and 0
    // fades down from 1.
    tw.alpha(tab, alpha, seconds).setFrom(1.0f - alpha);
}
}  // namespace

void MainMenu::MainMenuTab_MoveIn() {
    if (!MainMenuTab_OBJ) return;
    if (GameManager::GET && GameManager::GET->barState != BarSates::MainMenu) playSfx("swoosh_sfx");
    MainMenuTab_OBJ->setActive(true);
    slideTab(*MainMenuTab_OBJ, mainMenuSlide.shownX, 1, transSpeed, nullptr);
}

void MainMenu::MainMenuTab_MoveOut() {
    // BTN_StartGame also calls this from the upgrade shop, when the tab may already be hidden;
    // then there is neither swoosh nor slide.
    if (!MainMenuTab_OBJ || !MainMenuTab_OBJ->activeSelf()) return;
    playSfx("swoosh_sfx");
    slideTab(*MainMenuTab_OBJ, mainMenuSlide.hiddenX, 0, transSpeed, [this] { Hide_MainMenuTab(); });
}

void MainMenu::Hide_MainMenuTab() {
    if (MainMenuTab_OBJ) MainMenuTab_OBJ->setActive(false);
}

void MainMenu::SettingsTab_MoveIn() {
    if (!SettingsTab_OBJ) return;
    playSfx("swoosh_sfx");
    SettingsTab_OBJ->setActive(true);
    slideTab(*SettingsTab_OBJ, settingsSlide.shownX, 1, transSpeed, nullptr);
}

void MainMenu::SettingsTab_MoveOut() {
    if (!SettingsTab_OBJ) return;
    // Already away (going to the main menu with the tab closed): nothing slides, but the
    // shop's buttons still come back.
    if (!SettingsTab_OBJ->activeSelf()) {
        Hide_SettingsTab();
        return;
    }
    playSfx("swoosh_sfx");
    slideTab(*SettingsTab_OBJ, settingsSlide.hiddenX, 0, transSpeed, [this] { Hide_SettingsTab(); });
}

void MainMenu::Hide_SettingsTab() {
    if (UpgradeShop::GET) UpgradeShop::GET->EnableButtons();
    if (SettingsTab_OBJ) SettingsTab_OBJ->setActive(false);
}

void MainMenu::UPgradeUI_MoveIn() {
    if (UpgradeShop::GET) UpgradeShop::GET->UPgradeUI_MoveIn();
}

void MainMenu::UPgradeUI_MoveOut() {
    if (UpgradeShop::GET) UpgradeShop::GET->UPgradeUI_MoveOut();
}

}  // namespace tw
