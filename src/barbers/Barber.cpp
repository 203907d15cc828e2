#include "barbers/Barber.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "audio/SoundEffectsManager.h"
#include "barbers/AutomaticCutter.h"
#include "barbers/BarberChar.h"
#include "barbers/BarberEvents.h"
#include "barbers/barberAnimation.h"
#include "barbers/barberMenu.h"
#include "barbers/barberPool.h"
#include "barbers/CameraZoom.h"
#include "barbers/ZoomOut.h"
#include "barbers/HairCuts.h"
#include "barbers/cuttingMenu.h"
#include "ui_motion/TWcolors.h"
#include "customers/CustomerEvents.h"
#include "customers/Customerbehavior.h"
#include "customers/getCustomer.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "daycycle/ZAR.h"
#include "frontend/setLanguage.h"
#include "platform/Animator.h"
#include "ui_motion/CoinFlight.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"
#include "shop/BarberChairManager.h"
#include "ui_motion/barberButtonsPanel.h"
#include "ui_motion/sideButtonsMove.h"

namespace tw {

const char* toString(barStoolStates s) {
    switch (s) {
        case barStoolStates::StartGame: return "StartGame";
        case barStoolStates::NextActive: return "NextActive";
        case barStoolStates::Wait: return "Wait";
        case barStoolStates::WaitingForBarber: return "WaitingForBarber";
        case barStoolStates::Busy: return "Busy";
        case barStoolStates::Done: return "Done";
    }
    return "?";
}

namespace {
int gameMode() { return GameDifficulty::GET ? GameDifficulty::GET->gameMode : 0; }
}  // namespace

void Barber::awake() {
    GM = GameManager::GET;
    if (!automaticCutter) automaticCutter = object().getComponent<AutomaticCutter>();
}

void Barber::start() {
    if (!GM) GM = GameManager::GET;
    BarStoolStates = barStoolStates::StartGame;
    isButtonActive = false;
    StartCut = false;
    isBarberBusy = false;
    CutTime_val = 0;
}

float Barber::CharismaAmount() const { return barber ? barber->CharismaAmount : 0; }

void Barber::update() {
    if (!GM) GM = GameManager::GET;
    if (!GM) return;
    stepTimer();
    releaseUnansweredCall();
    secondLastStage_val = MaxCuttingStage_val - 1;
    refreshButton();
    if (GM->whichBarberchair == whichBarber) {
        if (cuttingMenu::GET && cuttingMenu::GET->HairstyleRequest_TMP)
            cuttingMenu::GET->HairstyleRequest_TMP->text = currentWords().request_txt;
        if (requestIMG_img && HairCuts::GET)
            if (HairStyle* s = HairCuts::GET->style(CustomerRequest)) {
                requestIMG_img->sprite = s->smallHair_spr;
                if (cuttingMenu::GET)
                    cuttingMenu::GET->showRequest(s->displayName, static_cast<int>(BSHairCutCost_val), CuttingStage_val,
                                                  MaxCuttingStage_val);
            }
    }
    // The barber works with the tool of the running step.
    if (barber && barber->char_Anime) barber->char_Anime->holdTool(whichBarberToolActive);
    bool unlocked = barberChair && barberChair->isBarberChairUnlocked;
    if (BarberBTN_obj) BarberBTN_obj->setActive(unlocked);
    pentalyVal = BSHairCutCost_val * 0.5f;
    if (haircutmeter_bar) haircutmeter_bar->fillAmount = hairstylePercentage_val;
    if (haircutbar_img) haircutbar_img->fillAmount = CuttingPercentage_val;
    raiseSortingGroups();
    // Close up, the cutting menu shows the running step; the cloud over the chair would only
    // hang at the top of the screen under the HUD.
    if (busyCloud_obj) busyCloud_obj->setActive(StartCut && !isBarberZoomIN);
    if (hairBall_obj) {
        bool hairFlies = StartCut && (whichBarberToolActive == "Scissor" || whichBarberToolActive == "electricClipper" ||
                                      whichBarberToolActive == "ElectricTrimmer");
        // A steady rate whatever the step: one even draw a step, below the chance of one bit in it.
        float chance = hairBallsPerSecond * Engine::get().time().deltaTime;
        if (hairFlies && Engine::get().random().value() < chance) hairBall_obj->emit(1);
    }
    bool upgrade = GM->barState == BarSates::Barbershop_Upgrade;
    if (Store_Stuff) Store_Stuff->setActive(upgrade);
    if (Play_Stuff) Play_Stuff->setActive(!upgrade);
    if (SpeechBouble_obj) {
        bool open = GM->barState == BarSates::StartDay || GM->barState == BarSates::StopDay;
        bool asks = BarStoolStates == barStoolStates::WaitingForBarber ||
                    (BarStoolStates == barStoolStates::NextActive && GM->TotalCustomersWaiting > 0);
        SpeechBouble_obj->setActive(unlocked && open && asks && !BarberChairManager::anyStationZoomedIn());
    }
    BSHairCutCost_val = ZAR::RoundAmount(BSHairCutCost_val);
}

void Barber::releaseUnansweredCall() {
    if (BarStoolStates != barStoolStates::Wait || !isBarberChairopen || GM->barState != BarSates::StopDay) return;
    // Every customer of the day has been numbered; once the next number to call is past the
    // last one given, nobody can still walk to this chair.
    if (GM->nextCustomer <= GameManager::currentCustomer) return;
    isBarberChairopen = false;
    GM->bank -= 10;
    if (barber && barber->char_Anime) barber->char_Anime->TurnChar(0);
    BarStoolStates = barStoolStates::NextActive;
}

void Barber::raiseSortingGroups() {
    // Raised only when the order or the barber changes: a raise copies its listener list.
    const int s = BarStoolStates == barStoolStates::NextActive ? 1 : 0;
    if (s == raisedSortingGroup_ && barber == sortedBarber_) return;
    raisedSortingGroup_ = s;
    sortedBarber_ = barber;
    if (!BarberEvents::be) return;
    BarberEvents::be->SetBarberSortingGroup(whichBarberChar, s);
    BarberEvents::be->SetBarberChairSortingGroup(whichBarberChair, s);
}

void Barber::stepTimer() {
    if (!StartCut) return;
    if (CompleteCutTime_val <= CutTime_val) {
        CutTime_val = 0;
        isButtonActive = false;
        StartCut = false;
        CuttingStage_val += 1;
        PercentageFrombefore_val = hairstylePercentage_val;
        whichBarberToolActive.clear();
        stepOver();
        return;
    }
    toolWorkSound();
    CutTime_val += Engine::get().time().deltaTime;
    CuttingPercentage_val = CompleteCutTime_val > 0 ? CutTime_val / CompleteCutTime_val : 1;
    float steps = MaxCuttingStage_val > 0 ? static_cast<float>(MaxCuttingStage_val) : 1;
    hairstylePercentage_val = CuttingPercentage_val / steps + (CuttingStage_val > 0 ? PercentageFrombefore_val : 0);
}

void Barber::toolWorkSound() {
    // Each sound lasts about a second; a pause as long again keeps three busy chairs from
    // turning into a constant drone.
    constexpr float kWorkSoundEvery = 2.2f;
    if (CutTime_val == 0) nextWorkSound_ = 0;
    if (CutTime_val < nextWorkSound_ || whichBarberToolActive.empty()) return;
    nextWorkSound_ = CutTime_val + kWorkSoundEvery;
    // Named on the stack: the sound comes back every two seconds of every cut.
    char name[64];
    auto end = fmt::format_to_n(name, sizeof name, "{}_work_sfx", whichBarberToolActive);
    if (end.size <= sizeof name) playSfx(std::string_view(name, end.size));
}

void Barber::stepOver() {
    if (CuttingStage_val != MaxCuttingStage_val) {
        if (gameMode() == 1) {
            if (automaticCutter) automaticCutter->Automatic();
        } else if (gameMode() == 0) {
            playSfx("ding_sfx");
            BarStoolStates = barStoolStates::WaitingForBarber;
            setBarberAnimation(0);
        }
        return;
    }
    startRoutine(finishHairCut());
    if (chairIsTouching && chairIsTouching->customer &&
        chairIsTouching->customer->whatishedoing == Whatishedoing::WaitingAtBarber)
        chairIsTouching->customer->whatishedoing = Whatishedoing::hairCutComplete;
}

Routine Barber::finishHairCut() {
    isButtonActive = true;
    playSfx("ding_sfx");
    const int haircut = haircutId_;
    co_await WaitSeconds{1};
    // Cleared meanwhile (the day was abandoned): the haircut ends with it, no tip and no
    // experience after the day's have been dropped.
    if (haircut != haircutId_) co_return;
    if (isBarberZoomIN && ZoomOut::GET) ZoomOut::GET->BTN_ZoomOutBarberChair();
    Customerbehavior* c = chairIsTouching ? chairIsTouching->customer : nullptr;
    if (c) c->giveExp();
    int mode = gameMode();
    if (GM && mode == 0) barberDayExp += WrongHairCut ? GM->barberExp * 0.25f : GM->barberExp;
    if (GM && mode == 1) barberDayExp += GM->barberExp / 2.5f;
    BarStoolStates = barStoolStates::Done;
    if (c) BSHairCutCost_val *= c->customerExpVal;
    if (CustomerEvents::current) CustomerEvents::current->CompleteHairCut(whichBarber);
}

void Barber::getHairCutPrice() {
    int cost = 0;
    if (HairCuts::GET)
        if (HairStyle* s = HairCuts::GET->style(CustomerRequest)) cost = s->HairCutCost;
    BSHairCutCost_val = 2.0f * static_cast<float>(cost) + static_cast<float>(barber ? barber->currentLvL : 1);
}

void Barber::RecieveTip() {
    float tip = ZAR::RoundAmount(BSHairCutCost_val * 0.1f);
    lastTipText = fmt::format("+{} Tip", ZAR::formatMoney(tip));
    floatText(floatingtextTip_obj, lastTipText, true);
    if (ZAR::z) ZAR::z->UseZar(tip, 1);
    coinBurst();
}

void Barber::BTN_Barber() {
    if (!GM) return;
    switch (BarStoolStates) {
        case barStoolStates::NextActive:
            if (GM->TotalCustomersWaiting < 1) {
                playSfx("error_sfx");
                return;
            }
            GM->bank += 10;
            playSfx("click_sfx");
            isBarberChairopen = true;
            isButtonActive = false;
            ResetBarber();
            BSHairCutCost_val = 0;
            WrongHairCut = false;
            // The call takes the next customer in line off the waiting count, but only when it
            // was counted: one called while still walking in never sat on a waiting chair.
            {
                Customerbehavior* next = nullptr;
                for (auto* c : scene().findObjectsOfType<Customerbehavior>())
                    if (c->CustomerOrderNumber == GM->nextCustomer) next = c;
                if (!next || next->whatishedoing != Whatishedoing::MoveTowardsChair) GM->TotalCustomersWaiting -= 1;
            }
            if (barber && barber->char_Anime) barber->char_Anime->TurnChar(1);
            if (barberButton) barberButton->interactable = false;
            BarStoolStates = barStoolStates::Wait;
            break;
        case barStoolStates::WaitingForBarber:
            playSfx("click_sfx");
            zoomOntoChair();
            GM->BarberMenu_MoveIn();
            BarStoolStates = barStoolStates::Busy;
            break;
        case barStoolStates::Busy:
            if (hairstylePercentage_val > 0.9f) {
                playSfx("error_sfx");
                return;
            }
            playSfx("click_sfx");
            zoomOntoChair();
            if (barberButton) barberButton->interactable = false;
            GM->BarberMenu_MoveIn();
            if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_OUT();
            break;
        case barStoolStates::Done: {
            if (barber && barber->char_Anime) barber->char_Anime->TurnChar(0);
            if (gameMode() == 1) BSHairCutCost_val = ZAR::RoundAmount(BSHairCutCost_val * 0.4f);
            GM->totalincometoday_float += BSHairCutCost_val;
            if (WrongHairCut) {
                float penalty = ZAR::RoundAmount(pentalyVal);
                // The penalty takes what the wallet holds and no more: a player who spent
                // everything between days and botched the first cut was left in debt.
                if (ZAR::z) {
                    penalty = std::clamp(penalty, 0.0f, std::max(ZAR::z->Zar, 0.0f));
                    ZAR::z->UseZar(penalty, 0);
                }
                lastPaymentText = fmt::format("-{}", ZAR::formatMoney(penalty));
                floatText(floatingtext_obj, lastPaymentText, false);
            } else {
                if (ZAR::z) ZAR::z->UseZar(BSHairCutCost_val, 1);
                lastPaymentText = fmt::format("+{}", ZAR::formatMoney(BSHairCutCost_val));
                floatText(floatingtext_obj, lastPaymentText, true);
                coinBurst();
            }
            BarStoolStates = barStoolStates::NextActive;
            GM->bank -= 10;
            break;
        }
        case barStoolStates::StartGame:
        case barStoolStates::Wait: break;
    }
}

void Barber::zoomOntoChair() {
    GM->whichBarberchair = whichBarber;
    isBarberZoomIN = true;
    if (!CameraZoom::GET) return;
    if (whichBarber == 1) CameraZoom::GET->MoveCam_toBS1();
    if (whichBarber == 2) CameraZoom::GET->MoveCam_toBS2();
    if (whichBarber == 3) CameraZoom::GET->MoveCam_toBS3();
}

void Barber::setBarberAnimation(int state) {
    barberAnimationState = state;
    if (BarberEvents::be) BarberEvents::be->SetBarberAnimation(whichBarberChair, state);
}

void Barber::LoadBarber() {
    // Loading the chairs again (after a reset) must not put a second barber at the chair.
    if (barber && barber->object().activeInHierarchy()) return;
    if (barberPool::bp) barberPool::bp->SpwnBarber(whichBarberChar, whichBarberChair, this);
}

void Barber::BTN_CallBarberMenu() {
    auto* m = barberMenu::GET;
    if (!m || !barber) return;
    m->Selected_Barber = barber;
    m->wb = barber->Barber_id;
    barber->menu = m;
    barber->SetMenuText();
    playSfx("click_sfx");
    m->BarberMenu_MoveIN();
    if (barberButtonsPanel::GET) barberButtonsPanel::GET->Move_OUT();
    if (sideButtonsMove::GET) sideButtonsMove::GET->Move_OUT();
}

void Barber::ResetBarber() {
    ++haircutId_;
    setBarberAnimation(0);
    StartCut = false;
    isBarberBusy = false;
    PercentageFrombefore_val = 0;
    CuttingPercentage_val = 0;
    hairstylePercentage_val = 0;
    CustomerRequest = 0;
    CuttingStage_val = 0;
    whichBarberToolActive.clear();
    CuttingOrder.fill("");
    CuttingStagePlayer.fill("");
}

void Barber::SetBTNText(const std::string& Name, int lvl) {
    barberBTN_name = Name;
    barberBTN_lvl = "LVL" + std::to_string(lvl);
}

void Barber::SaveBarberDayExp() {
    if (barber) barber->addExp(barberDayExp);
}

namespace {

// What a station button shows in each state. Keep leaves a part as the previous state left it.
enum class Show { Keep, On, Off };

struct StationLook {
    barStoolStates state;
    std::string Words::*speech;         // the speech bubble's text, none to keep it
    std::string Barber::*icon;          // the button's icon, none to keep it
    Show stateIcon, toolIcon;           // the state icon and the running tool's icon
    bool clickable;                     // makes the button clickable (never turns it off)
    bool coin;                          // the coin over the button, waiting to be collected
    const char* animIdle;               // the button's animation while nobody waits, none to keep it
    const char* animWaiting;            // and while customers wait
};

constexpr const char* kIdle = "IdleButton";
constexpr const char* kPulse = "ScalingLoopButton";

// One row per state; the button pulses while the player is wanted here.
const StationLook kStationLooks[] = {
    {barStoolStates::StartGame, nullptr, nullptr, Show::Keep, Show::Off, false, false, nullptr, kPulse},
    {barStoolStates::NextActive, &Words::next, &Barber::Next_spr, Show::On, Show::Off, false, false, kIdle, kPulse},
    {barStoolStates::Wait, nullptr, nullptr, Show::Keep, Show::Off, false, false, kIdle, kIdle},
    {barStoolStates::WaitingForBarber, &Words::attention, &Barber::Attention_spr, Show::On, Show::Off, true, false,
     kPulse, kPulse},
    {barStoolStates::Busy, nullptr, nullptr, Show::Off, Show::On, true, false, kIdle, kIdle},
    {barStoolStates::Done, &Words::complete, &Barber::Complete_spr, Show::Off, Show::Off, true, true, nullptr, kPulse},
};

const StationLook& stationLook(barStoolStates state) {
    for (const StationLook& look : kStationLooks)
        if (look.state == state) return look;
    return kStationLooks[0];
}

void show(SceneObject* obj, Show how) {
    if (obj && how != Show::Keep) obj->setActive(how == Show::On);
}

}  // namespace

void Barber::refreshButton() {
    const StationLook& look = stationLook(BarStoolStates);
    if (look.speech && SpeechBoubleText_TMP) SpeechBoubleText_TMP->text = currentWords().*look.speech;
    if (look.icon && BTN_icon_img) BTN_icon_img->sprite = this->*look.icon;
    show(ico_icon_obj, look.stateIcon);
    show(ico_Tool_obj, look.toolIcon);
    if (look.clickable && barberButton) barberButton->interactable = true;
    if (ico_coin_obj) ico_coin_obj->setActive(look.coin);
    if (haircutbar_obj) haircutbar_obj->setActive(gameMode() == 1 && StartCut);
    if (barberName_TMP) barberName_TMP->text = barberBTN_name;
    if (barberLvl_TMP) barberLvl_TMP->text = barberBTN_lvl;
    if (storeName_TMP) storeName_TMP->text = barberBTN_name;
    if (storeLvl_TMP) storeLvl_TMP->text = barberBTN_lvl;
    if (BarberBTN_obj && barberChair && barberChair->isBarberChairUnlocked) {
        if (auto* anim = BarberBTN_obj->getComponent<Animator>()) {
            const int waiting = GM ? GM->TotalCustomersWaiting : 0;
            // A count below zero (a miscount not yet clamped) only keeps the animations
            // that do not depend on the queue.
            const char* state = waiting > 0    ? look.animWaiting
                                : waiting == 0 ? look.animIdle
                                : look.animIdle == look.animWaiting ? look.animIdle
                                                                    : nullptr;
            if (state && anim->currentState() != state) anim->play(state);
        }
    }
}

void Barber::floatText(SceneObject* obj, const std::string& text, bool good) {
    if (!obj) return;
    if (auto* t = obj->getComponent<WorldText>()) {
        t->text = text;
        t->color = good ? TWcolors::MoneyGood_color : TWcolors::MoneyBad_color;
    }
    if (auto* anim = obj->getComponent<Animator>()) anim->setTrigger("play");
}

void Barber::coinBurst() {
    if (!coinEffect_efx) return;
    coinEffect_efx->emit(14);
    // And a stream of coins from the chair into the wallet, where the money goes.
    if (CoinFlight::GET) CoinFlight::GET->fly(Engine::get().worldToCanvas(coinEffect_efx->object().worldPosition()), 8);
}

}  // namespace tw
