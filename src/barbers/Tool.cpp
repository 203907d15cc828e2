/*
 * Turns a press of a tool button into a timed step at the current chair, and keeps the button's
 * look in line with that station. update fetches the chair number from the GameManager each frame,
 * and BTN_Pressed relies on the number stored last. A press writes the tool, duration and start
 * flags into the Barber, which all tool buttons read; the progress comes back through its
 * CuttingPercentage_val.
 */
#include "barbers/Tool.h"

#include <cmath>

#include "audio/SoundEffectsManager.h"
#include "barbers/Barber.h"
#include "barbers/BarberChar.h"
#include "barbers/CameraZoom.h"
#include "barbers/ZoomOut.h"
#include "barbers/tools.h"
#include "barbers/toolBTNScale.h"
#include "daycycle/GameManager.h"
#include "frontend/setLanguage.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "shop/LevelPictures.h"
#include "platform/Ui.h"
#include "shop/BarberChairManager.h"
#include "shop/Tool_Shop.h"
#include "ui_motion/StrechTextOBJ.h"

namespace tw {
void Tool::start() {
    GM = GameManager::GET;
    if (!toolsData) toolsData = object().getComponent<Tool_Shop>();
    if (toolsData) whichTool = toolName(toolsData->whichTool);
}

void Tool::busyLook(bool busy, float fill) {
    if (BusyTxt_obj) BusyTxt_obj->setActive(busy);
    if (toolProgressBar_obj) toolProgressBar_obj->setActive(busy);
    if (Bg_img_obj) Bg_img_obj->setActive(!busy);
    if (bar) bar->fillAmount = busy ? fill : 0;
}

void Tool::update() {
    if (!GM) GM = GameManager::GET;
    if (busy_text) busy_text->text = currentWords().busy;
    WhichBarberChair = GM ? GM->whichBarberchair : 0;
    Barber* b = BarberChairManager::stationOf(WhichBarberChair);
    // All buttons look at the same station, so the tool name must match too, or every button would
    // show the running step's progress.
    if (b && b->isButtonActive && b->whichBarberToolActive == whichTool) busyLook(true, b->CuttingPercentage_val);
    else busyLook(false, 0);
    if (toolsData) {
        int level = toolsData->Tool_UpgradeLVL_val;
        if (level >= 1 && level <= 4) showLevelPicture(item_lvl_obj, level);
    }
    levelWorkingTime();
    if (b && b->StartCut && bTNScale) bTNScale->pauseTween();
}

float Tool::levelWorkingTime() {
    if (toolsData) {
        int level = toolsData->Tool_UpgradeLVL_val;
        if (level >= 1 && level <= 4) {
            const float times[4] = {toolsData->lvl1WaitTime, toolsData->lvl2WaitTime, toolsData->lvl3WaitTime,
                                    toolsData->lvl4WaitTime};
            WorkingTime = times[level - 1];
        }
    }
    return WorkingTime;
}

void Tool::BTN_Pressed() {
    int n = WhichBarberChair;
    Barber* b = BarberChairManager::stationOf(n);
    if (!b) return;
    // One step at a time: while one is active, a press only flashes and sounds an error, and the
    // station stays as it was.
    if (b->isButtonActive) {
        if (strechObj) strechObj->startRoutine(strechObj->flashRed());
        playSfx("error_sfx");
        return;
    }
    busyLook(true, 0);
    b->whichBarberToolActive = whichTool;
    int s = b->CuttingStage_val;
    float skill = 0;
    if (b->barber) {
        if (tools::isCuttingTool(whichTool)) skill = b->barber->cuttingEdgeAmount;
        else if (tools::isComb(whichTool)) skill = b->barber->UntangledAmount;
    }
    const float work = levelWorkingTime();
    // The skill is a fraction taken off the time: 10 seconds of work with a skill of 0.2 leaves 8.
    // Tools that are neither cutting tools nor combs keep the full time.
    b->CompleteCutTime_val = work - work * skill;
    b->CutTime_val = 0;
    b->StartCut = true;
    b->setBarberAnimation(1);
    b->isButtonActive = true;
    if (s >= 0 && s < static_cast<int>(b->CuttingStagePlayer.size())) {
        b->CuttingStagePlayer[static_cast<size_t>(s)] = whichTool;
        // A wrong tool does not stop the step, which is already started above. It marks the whole
        // haircut as wrong, and haircut_spriteChanger later picks the hair picture by that mark.
        if (whichTool.empty() || b->CuttingOrder[static_cast<size_t>(s)] != b->CuttingStagePlayer[static_cast<size_t>(s)]) {
            playSfx("error_sfx");
            b->WrongHairCut = true;
            startRoutine(wrongToolMoment());
        } else {
            playSfx("click_sfx");
        }
    }
    // At this stage the close-up ends by itself. StartCut must be set before this call, because
    // the zoom-out reads it to mark the chair as Busy.
    if (b->CuttingStage_val == b->secondLastStage_val && b->isBarberZoomIN && ZoomOut::GET)
        ZoomOut::GET->BTN_ZoomOutBarberChair();
}

Routine Tool::wrongToolMoment() {
    if (wrongMark_obj) wrongMark_obj->setActive(true);
    Vec3& at = object().transform.localPosition;
    // The home position is taken only when no shake is running; otherwise a second shake would
    // store a displaced x and leave the button shifted.
    if (!shaking_) shakeHome_ = at.x;
    shaking_ = true;
    constexpr float kShakeSeconds = 0.4f;
    for (float t = 0; t < kShakeSeconds; t += Engine::get().time().deltaTime) {
        // The swing fades evenly from 9 units to none: halfway, at 0.2 seconds, it reaches at most
        // 4.5.
        at.x = shakeHome_ + 9 * std::sin(t * 55) * (1 - t / kShakeSeconds);
        co_await NextFrame{};
    }
    at.x = shakeHome_;
    shaking_ = false;
    co_await WaitSeconds{0.7f};
    if (wrongMark_obj) wrongMark_obj->setActive(false);
}

}  // namespace tw
