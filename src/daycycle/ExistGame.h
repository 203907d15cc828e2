#pragma once
// The exit-game button of the upgrade view: shows the saving panel, saves, and quits after
// two seconds. Closing the window between days saves the same, without panel or wait.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "platform/Routine.h"

namespace tw {

class GUITween;
class SceneObject;
class TextLabel;

struct GameExitPanel {
    GUITween* panel = nullptr;
    TextLabel* UIText = nullptr;
    SceneObject* dim = nullptr;  // over everything under the panel while the game quits
};

class ExistGame : public Component, public InstanceSlot<ExistGame> {
public:
    using InstanceSlot<ExistGame>::GET;
    GameExitPanel gep;

    void Exit();
    bool exiting() const { return exiting_; }
    // The three saves of the exit routine.
    static void SaveAll();
    // Between days (the upgrade view or the main menu, after the game has loaded).
    static bool betweenDays();
    // The window is closing or the system is ending the app: between days, save as the exit
    // routine would; on the day's report, give the barbers their day as the report's close
    // would; during an open day save nothing, so the day is lost as an abandoned one.
    void OnAppClosing();

protected:
    void awake() override;
    void onDestroy() override;

private:
    Routine exitRoutine();
    bool exiting_ = false;
};

}  // namespace tw
