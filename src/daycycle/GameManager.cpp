/*
 * Runs the shop's day from opening to report. StartBusiness resets the day's totals and starts two
 * routines: one advances the clock, the other polls for the end. The frame update turns the clock
 * into a label and, at closing time, into the StopDay state; once no customers are left and `bank`
 * is empty, the poll opens the report, which grades, credits and saves. CloseTheShop is the other
 * way out and takes the day back off the counter. Both routines check `barState` to know whether
 * to go on, and `dayId_` to notice that a newer day has replaced theirs.
 */
#include "daycycle/GameManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "audio/SoundEffectsManager.h"
#include "barbers/Barber.h"
#include "barbers/CameraZoom.h"
#include "customers/CustomerSpwner.h"
#include "daycycle/GameEvents.h"
#include "ads_social/AdsManager.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/Grade.h"
#include "daycycle/gameOverPanel.h"
#include "persistence/SaveGame.h"
#include "platform/Sprite.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "persistence/Saves.h"
#include "daycycle/doorSignRotate.h"
#include "daycycle/inGamePausePanel.h"
#include "frontend/MainMenu.h"
#include "frontend/setLanguage.h"
#include "frontend/warningMessage.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/BarberChairManager.h"
#include "ui_motion/LVLUPscale.h"
#include "ui_motion/barberButtonsPanel.h"
#include "ui_motion/ojectBounce.h"

namespace tw {

int GameManager::currentCustomer = 0;

const char* toString(BarSates s) {
    switch (s) {
        case BarSates::toMainMenu: return "toMainMenu";
        case BarSates::Barbershop_Upgrade: return "Barbershop_Upgrade";
        case BarSates::Barbershop_Play: return "Barbershop_Play";
        case BarSates::MainMenu: return "MainMenu";
        case BarSates::StartDay: return "StartDay";
        case BarSates::StopDay: return "StopDay";
        case BarSates::CloseDay: return "CloseDay";
    }
    // A state without a case above comes out as a question mark, so callers get printable text and
    // not a null pointer.
    return "?";
}


void GameManager::awake() { claimSlot(); }

void GameManager::onDestroy() {
    releaseSlot();
}

void GameManager::start() {
    claimSlot();
    customerDayGrade_str = CalStoreGrade(0, customerDayGrade_str);
}

// Switches the panels off directly, without the slides and fades used during play, and leaves the
// state at the main menu.
void GameManager::LoadGameManager() {
    if (BarberSetUP_OBJ) BarberSetUP_OBJ->setActive(false);
    if (IngameBarberShopPanel) IngameBarberShopPanel->setActive(false);
    if (PauseMenu_obj) PauseMenu_obj->setActive(false);
    barState = BarSates::MainMenu;
}

void GameManager::update() {
    TimeUI();
    if (isDoorOpen) {
        // The timer counts down only while the doors are open and stops at exactly 0, which is
        // what closes them.
        timer = std::clamp(timer - Engine::get().time().deltaTime, 0.0f, 5.0f);
        if (timer <= 0) {
            isDoorOpen = false;
            CloseBarberDoors();
        }
    }
    ReportText();
    clamp();
    if (doorMatt_TMP) doorMatt_TMP->text = currentWords().welcome_txt;
    if (auto* lvl = playerLVL::GET) lvl->PlayerLVL_val = std::max(1, lvl->PlayerLVL_val);
    if (barState == BarSates::StopDay && TimeUI_tmptxt) TimeUI_tmptxt->text = currentWords().closed_txt;
    // Numbers of customers who left the queue uncalled are passed over when they come up.
    for (auto it = std::find(passedOver_.begin(), passedOver_.end(), nextCustomer); it != passedOver_.end();
         it = std::find(passedOver_.begin(), passedOver_.end(), nextCustomer)) {
        // The erase invalidates the iterator, so the loop searches afresh with the new number.
        // Several gaps close in one frame: with 5 and 6 stored, reaching 5 moves the queue
        // straight to 7.
        passedOver_.erase(it);
        nextCustomer += 1;
    }
}

// Takes a number out of the queue without calling it. With 4 next, passing over 4 makes 5 next at
// once, while 6 is stored until update reaches it. A number below the next one has had its turn
// already and is ignored.
void GameManager::passOver(int orderNumber) {
    if (orderNumber == nextCustomer) {
        nextCustomer += 1;
    } else if (orderNumber > nextCustomer) {
        passedOver_.push_back(orderNumber);
    }
}

void GameManager::StartBusiness() {
    barState = BarSates::Barbershop_Play;
    IngameBarberShopUI_MoveIn();
    Currenttime_val = 1;
    // The id must change before the routines start, because each one copies it on entry. A routine
    // still sleeping from an earlier day then wakes to a different id and ends, so two clocks
    // never run side by side.
    ++dayId_;
    startRoutine(currentTimeVal());
    totalincometoday_float = 0;
    TodaysTotalCustomer = 0;
    TotalCustomersLeft = 0;
    TotalCustomersWaiting = 0;
    if (PlayerDays::d) PlayerDays::d->AddDays(1);
    currentCustomer = 0;
    if (playerLVL::GET) playerLVL::GET->dayXP_val = 0;
    totalgrade_val = 0;
    // The queue starts again at number 1. Numbers stored on an abandoned day have to go with it,
    // or they would skip customers of the new day who get the same numbers.
    nextCustomer = 1;
    passedOver_.clear();
    barState = BarSates::StartDay;
    startRoutine(WaitBeforeEndDay());
    if (doubleCoins_obj) doubleCoins_obj->setActive(true);
    // The cutting menu shows in manual mode only.
    if (cuttingMenu_obj) cuttingMenu_obj->setActive(!GameDifficulty::GET || GameDifficulty::GET->gameMode == 0);
    if (ZAR::z) ZAR::z->UpdateUI(ZAR::z->Zar);
}

// One step of the clock, worth half an hour, every ten seconds of game time. Each step starts the
// next one only while the day is open, so any other state ends the chain.
Routine GameManager::currentTimeVal() {
    const int day = dayId_;
    co_await WaitSeconds{10};
    if (day != dayId_) co_return;
    if (barState == BarSates::StartDay) {
        Currenttime_val += 1;
        startRoutine(currentTimeVal());
    }
    // Odd values are full hours, so the label bounces at 3 (09h00) and 5 (10h00) but not at 4
    // (09h30). The opening value 1 is left out by the lower limit.
    if (Currenttime_val % 2 == 1 && Currenttime_val >= 3 && Time_text_obj)
        Time_text_obj->FirstBouc();
}

void GameManager::TimeUI() {
    if (barState == BarSates::StopDay) return;
    int v = Currenttime_val;
    // Two steps make an hour: 1 gives 08h00, 2 gives 08h30, and 20 gives 8 + 19 / 2 = 17 with
    // integer division, so 17h30.
    if (v >= 1 && v <= 20) {
        int hour = 8 + (v - 1) / 2;
        // The string is built only when the step changes or when something else has written to the
        // label, not every frame.
        if (TimeUI_tmptxt && (v != shown_.clock || TimeUI_tmptxt->text != shown_.clockText)) {
            shown_.clock = v;
            shown_.clockText = fmt::format("{:02d}h{}", hour, v % 2 == 1 ? "00" : "30");
            TimeUI_tmptxt->text = shown_.clockText;
        }
    } else if (v == 21) {
        if (TimeUI_tmptxt) TimeUI_tmptxt->text = "18h00";
        // Zero matches neither branch above, so the closing step cannot run a second time.
        Currenttime_val = 0;
        if (!anyStationZoomedIn() && doorSign) doorSign->closeSign();
        barState = BarSates::StopDay;
    }
}

// Looks every two seconds of game time whether the day can end, and starts itself again until it
// can. It gives up when a newer day has begun or the upgrade view is open.
Routine GameManager::WaitBeforeEndDay() {
    const int day = dayId_;
    co_await WaitSeconds{2};
    if (day != dayId_) co_return;
    if (barState == BarSates::Barbershop_Upgrade) co_return;
    // Closing time alone does not end the day: customers still counted as in the shop and money
    // still in `bank` hold the report back. The exact comparison with 0 works because clamp()
    // brings negative amounts back to 0.
    if (barState == BarSates::StopDay && TotalCustomersLeft == 0 && bank == 0) {
        barState = BarSates::CloseDay;
        clearZoom();
        ReportUI_MoveIn();
        if (CameraZoom::GET) CameraZoom::GET->MoveCam_toMainMenu();
    } else {
        startRoutine(WaitBeforeEndDay());
    }
}

// Opens the doors for two seconds. A call while they are open returns early, so it neither replays
// the sounds nor extends the time.
void GameManager::OpenBarberDoors() {
    if (isDoorOpen) return;
    playSfx("slidingGlassDoorOpening_sfx");
    playSfx("storeDoorChime_sfx");
    isDoorOpen = true;
    timer = 2;
    moveDoors(RightDoorOpen, LeftDoorOpen);
}

void GameManager::moveDoors(Vec3 right, Vec3 left) {
    for (auto [leaf, to] : {std::pair{rightDoor_obj, right}, std::pair{leftDoor_obj, left}}) {
        if (!leaf) continue;
        // A leaf may still be sliding the other way; without the cancel, two tweens would pull it
        // towards different places.
        tweens().cancelAll(*leaf);
        tweens().move(*leaf, to, doorMoveSeconds).setEase(Ease::InOutQuad);
    }
}

void GameManager::CloseBarberDoors() {
    // The slide heard as the doors opened stands for the whole pass: sliding again as they
    // shut made the sound of the day's most frequent event twice as present as it should be.
    moveDoors(RightDoorClose, LeftDoorClose);
}

void GameManager::addCustomer(void*) { TotalCustomersWaiting += 1; }

void GameManager::clamp() {
    // Runs every frame, so a counter lowered once too often is back at 0 before it can upset the
    // end-of-day check for long.
    bank = std::max(0.0f, bank);
    TotalCustomersWaiting = std::clamp(TotalCustomersWaiting, 0, 90);
    TotalCustomersLeft = std::clamp(TotalCustomersLeft, 0, 90);
}

// Only asks for confirmation. The game is unpaused first, and the day stays open until
// CloseTheShop runs.
void GameManager::BTN_StopDay() {
    if (inGamePausePanel::GET) inGamePausePanel::GET->BTN_UnPause();
    if (warningMessage::GET) warningMessage::GET->Move_IN();
}

void GameManager::CloseTheShop() {
    // Only a day still open can be abandoned, and only once: a second accept of the warning,
    // or one after the report has opened, would take a day off the counter that was played.
    if (barState != BarSates::StartDay && barState != BarSates::StopDay) {
        if (warningMessage::GET) warningMessage::GET->Move_OUT();
        return;
    }
    // Whatever paused the game on the way here, the upgrade shop runs on game time.
    if (inGamePausePanel::GET) inGamePausePanel::GET->closeAtOnce();
    Engine::get().time().timeScale = 1;
    if (CustomerSpwner::GET) CustomerSpwner::GET->ResetChairs();
    BarberMenu_MoveOut();
    if (CustomerSpwner::GET) CustomerSpwner::GET->StopSpwner();
    // From here the guard at the top turns away a second call, the clock stops renewing itself,
    // and WaitBeforeEndDay, which needs StopDay, cannot open a report for the abandoned day.
    barState = BarSates::CloseDay;
    for (int n = 1; n <= 3; ++n)
        if (auto* b = BarberChairManager::stationOf(n)) b->ResetBarber();
    clearZoom();
    IngameBarberShopUI_MoveOut();
    // Takes back the day that StartBusiness added when the shop opened.
    if (PlayerDays::d) PlayerDays::d->AddDays(-1);
    if (MainMenu::GET) MainMenu::GET->CallUpgradeShop();
    bank = 0;
    if (doorSign) doorSign->closeSign();
    // Experience from an abandoned day is dropped without being credited. Left in place, it would
    // be paid out with the next day's report.
    BarberChairManager::forEachWorkingStation([](Barber& b) { b.barberDayExp = 0; });
    if (GameEvents::current) GameEvents::current->CloseShop();
    if (warningMessage::GET) warningMessage::GET->Move_OUT();
}

void GameManager::clearZoom() {
    for (int n = 1; n <= 3; ++n)
        if (auto* b = BarberChairManager::stationOf(n)) b->isBarberZoomIN = false;
}

bool GameManager::anyStationZoomedIn() const { return BarberChairManager::anyStationZoomedIn(); }

// ---- screen furniture ----

void GameManager::IngameBarberShopUI_MoveIn() {
    if (!IngameBarberShopPanel) return;
    SceneObject& hud = *IngameBarberShopPanel;
    hud.setActive(true);
    // Drops a move-out that is still running, since its completion would switch the panel off
    // again after it has been shown.
    tweens().cancelAll(hud);
    tweens().moveY(hud, hudShownY, SpeedUI).setEase(Ease::OutQuad);
    tweens().alpha(hud, 1, SpeedUI).setFrom(0.0f);
}

void GameManager::IngameBarberShopUI_MoveOut() {
    if (!IngameBarberShopPanel) return;
    SceneObject& hud = *IngameBarberShopPanel;
    tweens().cancelAll(hud);
    tweens().alpha(hud, 0, SpeedUI).setFrom(1.0f);
    // The panel is switched off only when the slide ends; the fade takes the same `SpeedUI`, so
    // both have finished by then.
    tweens().moveY(hud, hudHiddenY, SpeedUI).setEase(Ease::InQuad).setOnComplete([&hud] {
        hud.setActive(false);  // Hide_IngameBarberShopUI_HUD
    });
}

void GameManager::BarberMenu_MoveIn() {
    if (!BarberSetUP_OBJ) return;
    SceneObject& menu = *BarberSetUP_OBJ;
    menu.setActive(true);
    if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_OUT();
    tweens().cancelAll(menu);
    tweens().alpha(menu, 1, SpeedUI).setFrom(0.0f);
    // The back button becomes usable only once the menu has arrived, so a press cannot send it
    // away halfway in.
    tweens().moveY(menu, setupShownY, SpeedUI).setOnComplete([this] {
        if (cuttMenuBackBTN_obj)
            if (auto* b = cuttMenuBackBTN_obj->getComponent<Button>()) b->interactable = true;  // EnableCutMenuBackBTN
    });
}

// Does nothing when the menu is already hidden, which lets CloseTheShop call it without checking.
// The barber buttons come back only after the fade, so they take no press while the menu is still
// leaving.
void GameManager::BarberMenu_MoveOut() {
    if (!BarberSetUP_OBJ || !BarberSetUP_OBJ->activeSelf()) return;
    SceneObject& menu = *BarberSetUP_OBJ;
    if (cuttMenuBackBTN_obj)
        if (auto* b = cuttMenuBackBTN_obj->getComponent<Button>()) b->interactable = false;
    tweens().cancelAll(menu);
    tweens().moveY(menu, setupHiddenY, SpeedUI);
    tweens().alpha(menu, 0, SpeedUI).setFrom(1.0f).setOnComplete([this, &menu] {
        EnableBarButtons();  // HideBaberMenu
        menu.setActive(false);
    });
}

void GameManager::EnableBarButtons() {
    BarberChairManager::forEachWorkingStation([](Barber& b) {
        if (b.barberButton) b.barberButton->interactable = true;
    });
}

void GameManager::ShowBlur() {
    if (!Blur_OBJ) return;
    SceneObject& blur = *Blur_OBJ;
    blur.setActive(true);
    // `showBlur` means fully faded in, not merely visible. It stays false during the fade so that
    // HideBlur can tell it has to wait.
    showBlur = false;
    hideBlurAfterFadeIn_ = false;
    tweens().cancelAll(blur);
    // Written at once, so the overlay does not appear at its old opacity before the tween's first
    // step.
    Tweens::writeAlpha(blur, 0);
    // The fade ignores the time scale, otherwise it would stand still while the game is paused.
    tweens().alpha(blur, 1, SpeedUI).setIgnoreTimeScale().setOnComplete([this] {
        showBlur = true;
        if (hideBlurAfterFadeIn_) {
            hideBlurAfterFadeIn_ = false;
            HideBlur();
        }
    });
}

void GameManager::HideBlur() {
    if (!Blur_OBJ) return;
    // A hide asked for while the overlay is still fading in takes effect when the fade ends:
    // dropped, it left the blur over every button of the screen underneath.
    if (!showBlur) {
        if (Blur_OBJ->activeSelf()) hideBlurAfterFadeIn_ = true;
        return;
    }
    SceneObject& blur = *Blur_OBJ;
    tweens().cancelAll(blur);
    tweens().alpha(blur, 0, SpeedUI).setFrom(1.0f).setIgnoreTimeScale().setOnComplete([this, &blur] {
        blur.setActive(false);
        showBlur = false;
    });
}

// ---- end of the day ----

std::string GameManager::CalStoreGrade(float score, const std::string& unchanged) {
    // `unchanged` is the letter handed back when there is no score to grade, which ReportUI_MoveIn
    // signals by passing not-a-number.
    return gradeLetter(score, 101, "FAIL", unchanged);
}

void GameManager::ReportUI_MoveIn() {
    // The day's grade, score and player data are one save: a crash keeps all or none of them.
    SaveEventScope save(Engine::get().settings());
    IngameBarberShopUI_MoveOut();
    if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_OUT();
    if (ReportDay_TMP) ReportDay_TMP->text = currentWords().day + " " + std::to_string(PlayerDays::d ? PlayerDays::d->shownDay() : 1);
    if (ReportIncome_TMP) ReportIncome_TMP->text = "+ " + ZAR::formatMoney(totalincometoday_float);
    if (auto* lvl = playerLVL::GET) {
        // The level is remembered before LevelUp so that the swing plays only when it rose.
        // Levelling up comes before the save below, which then stores the new level.
        int before = lvl->PlayerLVL_val;
        lvl->LevelUp();
        if (lvl->PlayerLVL_val > before && currentLVL_swing) currentLVL_swing->startAnime();
    }
    if (auto* g = Grade::GET) {
        g->addDay(totalgrade_val, TodaysTotalCustomer);
        g->SaveGradeData();
    }
    // A day without customers has no score: the letter stays that of the last report, and
    // nothing that is not a number is kept or written.
    bool scored = TodaysTotalCustomer > 0;
    // The average grade per customer as a percentage: a total of 2.4 over 3 customers is 0.8, so
    // 80. Testing `scored` first keeps a day without customers from dividing by zero.
    float score = scored ? ZAR::RoundAmount(totalgrade_val / static_cast<float>(TodaysTotalCustomer) * 100.0f) : 0;
    scored = scored && std::isfinite(score);
    if (scored) storeGrade_val = score;
    customerDayGrade_str = CalStoreGrade(scored ? score : std::nanf(""), customerDayGrade_str);
    if (ReportGrade_TMP) ReportGrade_TMP->text = currentWords().customerReport + " : " + customerDayGrade_str;
    if (scored && SaveGame::GET) SaveGame::GET->SaveDayGrade();
    if (Saves::sv) Saves::sv->SavePlayerData();
    // The barbers' experience of the day goes into the same save as the money and the level:
    // left for the close button, a game killed on the report lost it. The button then gives
    // nothing twice, since the day's experience is zeroed as it is credited.
    creditBarbersDayExp();
    ShowBlur();
    if (gameOverPanel::GET) {
        gameOverPanel::GET->Move_IN(WhichPanel::Report);
        gameOverPanel::GET->Move_IN(WhichPanel::X2Reward);
    }
}

// Called every frame, but each label is rebuilt only when a number behind it changes or its text
// was altered elsewhere. The level label also compares the word itself, so a change of language
// shows at once.
void GameManager::ReportText() {
    auto* lvl = playerLVL::GET;
    if (!lvl) return;
    const std::string& word = currentWords().level;
    if (currentLVL_TMP && (lvl->PlayerLVL_val != shown_.level || lvl->dayXP_val != shown_.dayXP ||
                           word != shown_.levelWord || currentLVL_TMP->text != shown_.levelText)) {
        shown_.level = lvl->PlayerLVL_val;
        shown_.dayXP = lvl->dayXP_val;
        shown_.levelWord = word;
        shown_.levelText = fmt::format("{} {} (+{}xp)", word, lvl->PlayerLVL_val, ZAR::format(lvl->dayXP_val));
        currentLVL_TMP->text = shown_.levelText;
    }
    if (XP_TMP && (lvl->PlayerXP_val != shown_.xp || lvl->PlayerMaxLVLXP_val != shown_.maxXP ||
                   XP_TMP->text != shown_.xpText)) {
        shown_.xp = lvl->PlayerXP_val;
        shown_.maxXP = lvl->PlayerMaxLVLXP_val;
        shown_.xpText = ZAR::format(lvl->PlayerXP_val) + "/" + ZAR::format(lvl->PlayerMaxLVLXP_val);
        XP_TMP->text = shown_.xpText;
    }
}

void GameManager::BTN_Report_Close() {
    playSfx("click_sfx");
    // One scope spans the player data, the barbers and the credit below, which writes the barbers
    // again with anything earned since the report opened.
    SaveEventScope save(Engine::get().settings());
    if (Saves::sv) {
        Saves::sv->SavePlayerData();
        Saves::sv->SaveBarberCharData();
    }
    creditBarbersDayExp();
    if (MainMenu::GET) MainMenu::GET->CallUpgradeShop();
    if (gameOverPanel::GET) {
        gameOverPanel::GET->Move_Out(WhichPanel::Report);
        // The offer goes with the report: left open, it covered the next day's tool buttons.
        gameOverPanel::GET->Move_Out(WhichPanel::X2Reward);
    }
}

// Moves each working barber's experience of the day into their lasting data. It is credited before
// it is zeroed, and the zero makes repeated calls add nothing; the report's opening, its close
// button and the closing window all rely on that.
void GameManager::creditBarbersDayExp() {
    SaveEventScope save(Engine::get().settings());
    BarberChairManager::forEachWorkingStation([](Barber& b) {
        b.SaveBarberDayExp();
        b.barberDayExp = 0;
    });
    // The day's experience just credited goes into the same save; otherwise it would wait
    // for the next report, and a crash before it would lose a whole day of it.
    if (Saves::sv) Saves::sv->SaveBarberCharData();
}

void GameManager::doubleRewardButton() {
    if (!AdsManager::ads) return;
    // Set before the video is shown, so the kind of reward is already known when the ad ends.
    AdsManager::ads->rewardAdType = RewardAdType::x2Reward;
    AdsManager::ads->Showx2VideoReward();
}

Routine GameManager::rewardPlayer() {
    co_await WaitSeconds{0.2f};
    SaveEventScope save(Engine::get().settings());
    // The income has to be passed on before it is doubled. With 150 earned, UseZar gets 150 and
    // the report then shows 300; in the other order it would get 300.
    if (ZAR::z) ZAR::z->UseZar(totalincometoday_float, 1);
    totalincometoday_float *= 2;
    if (ReportIncome_TMP) ReportIncome_TMP->text = "+ " + ZAR::formatMoney(totalincometoday_float);
    if (Saves::sv) Saves::sv->SavePlayerData();
    if (rewardCoins) rewardCoins->emit(20);
    if (gameOverPanel::GET) gameOverPanel::GET->Move_Out(WhichPanel::X2Reward);
}

}  // namespace tw
