#pragma once
// A tool button of the cutting menu: each press starts one timed step with that tool at the
// station the player works at; the next tool the order asks for pulses as a hint.
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tw {

class GameManager;
class Tool_Shop;
class SceneObject;
class UIImage;
class TextLabel;
class StrechTextOBJ;
class toolBTNScale;

class Tool : public Component {
public:
    std::string whichTool;
    GameManager* GM = nullptr;
    Tool_Shop* toolsData = nullptr;
    SceneObject* BusyTxt_obj = nullptr;
    SceneObject* toolProgressBar_obj = nullptr;
    SceneObject* Bg_img_obj = nullptr;
    UIImage* bar = nullptr;
    float WorkingTime = 0;
    int WhichBarberChair = 0;
    StrechTextOBJ* strechObj = nullptr;
    toolBTNScale* bTNScale = nullptr;
    std::array<SceneObject*, 4> item_lvl_obj{};
    TextLabel* busy_text = nullptr;
    SceneObject* wrongMark_obj = nullptr;  // the red cross over a tool pressed out of turn

    void BTN_Pressed();
    // The working time of the tool's current level (levels 1..4; any other keeps the last
    // one). Read by the automatic cutter too, whose tool buttons may never have been shown.
    float levelWorkingTime();

protected:
    void start() override;
    void update() override;

private:
    void busyLook(bool busy, float fill);
    // A wrong tool is a moment the player must notice: the button shakes and a red cross
    // covers it for a second.
    Routine wrongToolMoment();
    float shakeHome_ = 0;
    bool shaking_ = false;
};

}  // namespace tw
