#pragma once
// The spine of the shop scene: the shop state, the business day's clock from 08h00 to 18h00,
// the entrance doors, the day's customer counters, the end of the day, and abandoning a day.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "ui_motion/UiSpeed.h"

namespace tw {

class SceneObject;
class LVLUPscale;
class TextLabel;
class ojectBounce;
class doorSignRotate;

enum class BarSates : int {
    toMainMenu = 0,
    Barbershop_Upgrade = 1,
    Barbershop_Play = 2,
    MainMenu = 3,
    StartDay = 4,
    StopDay = 5,
    CloseDay = 6,
};
const char* toString(BarSates s);

class GameManager : public Component, public InstanceSlot<GameManager> {
public:
    using InstanceSlot<GameManager>::GET;
    static constexpr float SpeedUI = kPanelSeconds;
    static int currentCustomer;

    BarSates barState = BarSates::toMainMenu;
    int Currenttime_val = 0;
    TextLabel* TimeUI_tmptxt = nullptr;
    ojectBounce* Time_text_obj = nullptr;
    TextLabel* doorMatt_TMP = nullptr;

    bool isDoorOpen = false;
    float timer = 2;
    Vec3 RightDoorOpen, RightDoorClose, LeftDoorOpen, LeftDoorClose;
    SceneObject* rightDoor_obj = nullptr;
    SceneObject* leftDoor_obj = nullptr;
    float doorMoveSeconds = 1;

    int TodaysTotalCustomer = 0;
    int TotalCustomersLeft = 0;
    int TotalCustomersWaiting = 0;
    int nextCustomer = 1;
    float bank = 0;
    int whichBarberchair = 1;
    float barberExp = 0;
    doorSignRotate* doorSign = nullptr;

    float totalincometoday_float = 0;
    float totalgrade_val = 0;
    float storeGrade_val = 0;
    std::string customerDayGrade_str;

    // Screen furniture driven around a day.
    SceneObject* IngameBarberShopPanel = nullptr;
    SceneObject* BarberSetUP_OBJ = nullptr;
    SceneObject* cuttMenuBackBTN_obj = nullptr;
    SceneObject* cuttingMenu_obj = nullptr;
    SceneObject* PauseMenu_obj = nullptr;
    SceneObject* Blur_OBJ = nullptr;
    SceneObject* doubleCoins_obj = nullptr;
    SceneObject* gameMode_RightBTN_obj = nullptr;
    SceneObject* gameMode_LeftBTN_obj = nullptr;
    bool showBlur = false;
    SceneObject* ReportPanel_obj = nullptr;  // the end-of-day report
    TextLabel* ReportDay_TMP = nullptr;
    TextLabel* ReportIncome_TMP = nullptr;
    TextLabel* currentLVL_TMP = nullptr;
    LVLUPscale* currentLVL_swing = nullptr;  // swings the report's level when the day levelled the player up
    TextLabel* ReportGrade_TMP = nullptr;
    class ParticleBurst* rewardCoins = nullptr;
    TextLabel* XP_TMP = nullptr;
    class UIImage* XP_Bar_img = nullptr;
    float hudShownY = 16, hudHiddenY = -90;
    float setupShownY = 30, setupHiddenY = 90;  // the cutting menu's height when shown and hidden

    // Hides the in-game panels and puts the shop back in the main-menu state.
    void LoadGameManager();
    // Opens a new day: resets the day's counters, starts the clock and the end-of-day watch.
    void StartBusiness();
    // Advances the day clock by one half hour every ten seconds while the day is open.
    Routine currentTimeVal();
    // Shows the clock as hours; at 18h00 it turns the door sign and stops the day.
    void TimeUI();
    // Checks every two seconds whether a stopped day is empty, then opens the report.
    Routine WaitBeforeEndDay();
    void OpenBarberDoors();
    void CloseBarberDoors();
    // Counts one more customer waiting.
    void addCustomer(void* customer);
    // The pause menu's stop button: closes the pause and asks for confirmation.
    void BTN_StopDay();
    // Abandons the open day: sends customers away, resets stations and goes to the upgrade shop.
    void CloseTheShop();
    // Keeps the till and the customer counters inside their allowed ranges.
    void clamp();
    void addDayGrade(float customergrade) { totalgrade_val += customergrade; }
    // A customer that left the queue without being called: the queue skips its number when
    // it comes up.
    void passOver(int orderNumber);

    void IngameBarberShopUI_MoveIn();
    void IngameBarberShopUI_MoveOut();
    void BarberMenu_MoveIn();
    void BarberMenu_MoveOut();
    // Makes the buttons of every working station clickable again.
    void EnableBarButtons();
    void ShowBlur();
    void HideBlur();

    void ReportUI_MoveIn();
    // Fills the report's level and experience labels from the player's level.
    void ReportText();
    // Closes the report: saves the day and the barbers' experience, then opens the upgrade shop.
    void BTN_Report_Close();
    // Gives each working barber the experience of the day and saves the barbers; what is
    // given is taken off the day, so a second call gives nothing.
    void creditBarbersDayExp();
    // Shows a rewarded ad that doubles the day's income.
    void doubleRewardButton();
    // Pays the day's income a second time after the ad and saves it.
    Routine rewardPlayer();
    // The day letter of a score (up to 101); above that or not a number leaves it unchanged.
    static std::string CalStoreGrade(float score, const std::string& unchanged);

    // True while the camera is zoomed in on any of the three stations.
    bool anyStationZoomedIn() const;
    // No station is zoomed in any more (the day has been closed or abandoned).
    void clearZoom();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // Each opened day numbers its clock chain and end-of-day watch, so that a chain left
    // waiting from an abandoned day cannot tick the clock of the next one.
    int dayId_ = 0;
    bool hideBlurAfterFadeIn_ = false;
    // Slides the two leaves to their targets over the door time.
    void moveDoors(Vec3 right, Vec3 left);
    std::vector<int> passedOver_;
    // What the clock and the report labels were last formatted from, so that a frame in
    // which nothing changed formats nothing.
    struct Shown {
        int clock = -1;
        std::string clockText;
        int level = -1;
        float dayXP = -1, xp = -1, maxXP = -1;
        std::string levelWord, levelText, xpText;
    } shown_;
};

}  // namespace tw
