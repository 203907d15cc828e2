#pragma once
// A barber work station: calls the next customer, runs the steps of a haircut on its timer,
// finishes it a second after the last step, pays the tip, takes the payment and credits the
// barber's experience. It drives its barber button, speech bubble and progress bars.
#include <array>
#include <string>

#include "platform/Component.h"

namespace tw {

class AutomaticCutter;
class BarberChair;
class BarberChar;
class GameManager;
class getCustomer;
class SceneObject;
class TextLabel;
class UIImage;
class Button;
class SpriteRenderer;
class WorldText;
class ParticleBurst;

enum class barStoolStates { StartGame, NextActive, Wait, WaitingForBarber, Busy, Done };
const char* toString(barStoolStates s);

class Barber : public Component {
public:
    std::string barberBTN_name, barberBTN_lvl;
    int whichBarber = 1;       // station number 1..3
    int whichBarberChar = 0;   // the character working here
    int whichBarberChair = 0;  // chair index 0..2
    barStoolStates BarStoolStates = barStoolStates::StartGame;
    int CustomerRequest = 0;
    std::string whichBarberToolActive;
    GameManager* GM = nullptr;
    BarberChar* barber = nullptr;
    AutomaticCutter* automaticCutter = nullptr;
    BarberChair* barberChair = nullptr;
    float BSHairCutCost_val = 0;
    float pentalyVal = 0;
    float CuttingPercentage_val = 0;
    float hairstylePercentage_val = 0;
    float PercentageFrombefore_val = 0;
    float CompleteCutTime_val = 0;
    float CutTime_val = 0;
    bool isButtonActive = false;
    bool StartCut = false;
    bool isBarberChairopen = false;
    bool isBarberBusy = false;
    bool WrongHairCut = false;
    bool isBarberZoomIN = false;
    int CuttingStage_val = 0;
    int secondLastStage_val = 0;
    int MaxCuttingStage_val = 0;
    std::array<std::string, 12> CuttingOrder{};
    std::array<std::string, 12> CuttingStagePlayer{};
    float barberDayExp = 0;
    getCustomer* chairIsTouching = nullptr;

    // The barber button and what sits on it.
    SceneObject* BarberBTN_obj = nullptr;
    Button* barberButton = nullptr;
    UIImage* BarberBTN_img = nullptr;
    UIImage* BTN_icon_img = nullptr;
    TextLabel* barberName_TMP = nullptr;
    TextLabel* barberLvl_TMP = nullptr;
    TextLabel* storeName_TMP = nullptr;  // the button's face in the upgrade shop
    TextLabel* storeLvl_TMP = nullptr;
    std::string Attention_spr, Busy_spr, Next_spr, Complete_spr;
    UIImage* haircutmeter_bar = nullptr;
    SceneObject* ico_coin_obj = nullptr;
    SceneObject* ico_icon_obj = nullptr;
    SceneObject* ico_Tool_obj = nullptr;
    UIImage* ico_Tool_img = nullptr;
    SceneObject* Play_Stuff = nullptr;
    SceneObject* Store_Stuff = nullptr;
    // Over the chair, in the shop.
    SceneObject* SpeechBouble_obj = nullptr;
    WorldText* SpeechBoubleText_TMP = nullptr;
    SceneObject* haircutbar_obj = nullptr;
    SpriteRenderer* haircutbar_img = nullptr;
    SceneObject* busyCloud_obj = nullptr;
    ParticleBurst* hairBall_obj = nullptr;
    float hairBallsPerSecond = 15;  // bits of hair flying off while a cutting tool works, on average
    ParticleBurst* coinEffect_efx = nullptr;
    SceneObject* floatingtext_obj = nullptr;
    SceneObject* floatingtextTip_obj = nullptr;
    UIImage* requestIMG_img = nullptr;

    // Seats this station's barber from the pool, unless one is already there.
    void LoadBarber();
    // The station button: calls the next customer, starts the cut or collects the pay, by state.
    void BTN_Barber();
    // Opens the barber menu for this station's barber.
    void BTN_CallBarberMenu();
    // Clears the running haircut: progress, request, tool order and cutting animation.
    void ResetBarber();
    // Sets the name and level shown on the station button.
    void SetBTNText(const std::string& Name, int lvl);
    void SetBarberHairstyle(int whatHairStyle) { CustomerRequest = whatHairStyle; }
    // Prices the requested haircut: twice the style's cost plus the barber's level.
    void getHairCutPrice();
    // Pays a tip of a tenth of the haircut price, with its floating text and coins.
    void RecieveTip();
    void addCustomerExp(float amount) { barberDayExp += amount; }
    // Credits the day's experience to this station's barber.
    void SaveBarberDayExp();
    // The seated barber's charisma, 0 without a barber.
    float CharismaAmount() const;
    // The barber figure's animation through the barber hub: 0 idle, 1 cutting.
    void setBarberAnimation(int state);
    int barberAnimationState = 0;
    // Last texts shown by the floating labels, for the state dump.
    std::string lastPaymentText, lastTipText;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    // The player starts working here: the camera closes in on this chair.
    void zoomOntoChair();
    void stepTimer();
    // After 18h00 a call that nobody is left to answer (the called customer stormed out) would
    // hold its open chair, and the day, for ever: the station becomes free again.
    void releaseUnansweredCall();
    // The drawing orders of this station's barber and chair, raised when they change.
    void raiseSortingGroups();
    int raisedSortingGroup_ = -1;
    // Numbers the haircuts: a reset starts a new one, so a finish still waiting ends unpaid.
    int haircutId_ = 0;
    BarberChar* sortedBarber_ = nullptr;
    // The running tool's own sound: at the start of a step and again while it lasts.
    void toolWorkSound();
    void stepOver();
    Routine finishHairCut();
    void refreshButton();
    void floatText(SceneObject* obj, const std::string& text, bool good);
    void coinBurst();

    float nextWorkSound_ = 0;  // step time at which the tool is heard again
};

}  // namespace tw
