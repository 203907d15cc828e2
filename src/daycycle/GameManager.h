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
    TextLabel* ReportGrade_TMP = nullptr;
    class ParticleBurst* rewardCoins = nullptr;
    TextLabel* XP_TMP = nullptr;
    class UIImage* XP_Bar_img = nullptr;
    float hudShownY = 16, hudHiddenY = -90;
    float setupShownY = 30, setupHiddenY = 90;  // the cutting menu's height when shown and hidden

    void LoadGameManager();
    void StartBusiness();
    Routine currentTimeVal();
    void TimeUI();
    Routine WaitBeforeEndDay();
    void OpenBarberDoors();
    void CloseBarberDoors();
    void addCustomer(void* customer);
    void BTN_StopDay();
    void CloseTheShop();
    void clamp();
    void addDayGrade(float customergrade) { totalgrade_val += customergrade; }
    // A customer that left the queue without being called: the queue skips its number when
    // it comes up.
    void passOver(int orderNumber);

    void IngameBarberShopUI_MoveIn();
    void IngameBarberShopUI_MoveOut();
    void BarberMenu_MoveIn();
    void BarberMenu_MoveOut();
    void EnableBarButtons();
    void ShowBlur();
    void HideBlur();

    void ReportUI_MoveIn();
    void ReportText();
    void BTN_Report_Close();
    void doubleRewardButton();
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
