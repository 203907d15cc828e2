// Haircuts: the hairstyles, the cutting orders, the tools, and the set-up panel at the right of
// a close-up with the request, the tool buttons and the way back.
#include "barbers/CameraZoom.h"
#include "barbers/CutOrder.h"
#include "barbers/HairCuts.h"
#include "barbers/Tool.h"
#include "barbers/tools.h"
#include "daycycle/GameManager.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "shop/Tool_Shop.h"
#include "ui_motion/StrechTextOBJ.h"

namespace tw {
namespace {

void buildHairstyles(ShopBuild& b) {
    auto& haircuts = b.scene.createObject("HairCuts").addComponent<HairCuts>();
    SceneData hs = SceneData::load("data/hairstyles.json").at("hairstyles");
    if (hs.size() != 18) hs.fail("must list the 18 hairstyles");
    for (size_t i = 0; i < hs.size(); ++i) {
        SceneData h = hs.at(i);
        SceneObject& o = b.scene.createObject("HairStyle" + std::to_string(i), &haircuts.object());
        auto& style = o.addComponent<HairStyle>();
        style.id = static_cast<int>(i);
        style.displayName = h.string("name");
        style.UnlockReq = h.at("UnlockReq").integer();
        style.smallHair_spr = h.string("small");
        style.CalCosts();
        auto& changer = o.addComponent<haircut_spriteChanger>();
        changer.smallHair_spr = h.string("smallHair_spr");
        changer.medLargeHair_spr = h.string("medLargeHair_spr");
        changer.Wrong_small_spr = h.string("Wrong_small_spr");
        changer.Wrong_medLarge_spr = h.string("Wrong_medLarge_spr");
        style.changer = &changer;
        haircuts.hairstyles.push_back(&style);
    }
}

// The request card: the hairstyle large on the left; on the right what it is, what it pays
// and a dot for each step of the cut, filled as the steps are done.
void buildRequest(ShopBuild& b, SceneObject& setup, cuttingMenu& cmenu) {
    SceneObject& card = ui::rect(setup, "Request", kTop, {0, 16}, {398, 160}, {0.5f, 0});
    ui::image(card, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.45f;
    SceneObject& reqPic = ui::rect(card, "requestIMG", kLeft, {10, 0}, {140, 140}, {0, 0.5f});
    auto& reqImg = ui::image(reqPic, "sprites/ui/button_round.svg");
    reqImg.preserveAspect = true;
    reqImg.raycastTarget = false;
    SceneObject& reqStyle = ui::rect(reqPic, "Style", kCenter, {0, 0}, {124, 124});
    auto& requestPicture = ui::image(reqStyle, "");
    requestPicture.preserveAspect = true;
    requestPicture.raycastTarget = false;
    b.requestPicture = &requestPicture;
    SceneObject& reqText = ui::rect(card, "HairstyleRequest_TMP", kTopLeft, {166, 10}, {222, 32}, {0, 0});
    cmenu.HairstyleRequest_TMP = &ui::label(reqText, "", 24, ui::kBrass);
    cmenu.HairstyleRequest_TMP->hAlign = HAlign::Left;
    SceneObject& name = ui::rect(card, "Name", kTopLeft, {166, 42}, {222, 40}, {0, 0});
    cmenu.requestName_TMP = &ui::label(name, "", 30, ui::kCream);
    cmenu.requestName_TMP->hAlign = HAlign::Left;
    SceneObject& coin = ui::rect(card, "Coin", kTopLeft, {166, 86}, {34, 34}, {0, 0});
    ui::image(coin, "sprites/ui/coin_zar.svg").raycastTarget = false;
    SceneObject& price = ui::rect(card, "Price", kTopLeft, {206, 84}, {180, 38}, {0, 0});
    cmenu.requestPrice_TMP = &ui::label(price, "", 30, TWcolors::Yellow1_color);
    cmenu.requestPrice_TMP->hAlign = HAlign::Left;
    // A cut has at most eight steps.
    for (int i = 0; i < 8; ++i) {
        SceneObject& dot = ui::rect(card, "Step" + std::to_string(i + 1), kTopLeft, {166 + i * 27.0f, 124}, {24, 24}, {0, 0});
        auto& img = ui::image(dot, "sprites/ui/step_dot.svg");
        img.raycastTarget = false;
        cmenu.stepDots.push_back(&img);
    }
}

// One tool button of the grid, at its place by the tool's position in data/tools.json.
Tool& buildToolButton(SceneObject& grid, const SceneData& t, size_t i) {
    std::string name = t.string("name");
    float col = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
    SceneObject& btnObj = ui::rect(grid, "Tool_" + name, kTopLeft, {14 + col * 128, 4 + row * 126}, {118, 118}, {0, 0});
    auto& bg = ui::image(btnObj, "sprites/ui/tool_button.svg");
    auto& shop = btnObj.addComponent<Tool_Shop>();
    shop.whichTool = static_cast<WhichTool>(t.at("kind").integer());
    shop.lvl1WaitTime = t.at("times").at(0).number();
    shop.lvl2WaitTime = t.at("times").at(1).number();
    shop.lvl3WaitTime = t.at("times").at(2).number();
    shop.lvl4WaitTime = t.at("times").at(3).number();
    auto& tool = btnObj.addComponent<Tool>();
    tool.toolsData = &shop;
    tool.whichTool = toolName(shop.whichTool);
    auto& button = btnObj.addComponent<Button>();
    button.targetGraphic = &bg;
    button.bind(&tool, &Tool::BTN_Pressed, buttonAddress("Tool", tool.whichTool, "BTN_Pressed"));
    SceneObject& iconObj = ui::rect(btnObj, "Icon", kCenter, {0, -6}, {70, 70});
    auto& icon = ui::image(iconObj, t.string("sprite"));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    tool.Bg_img_obj = &iconObj;
    SceneObject& busy = ui::rect(btnObj, "Busy", kCenter, {0, -10}, {104, 40});
    tool.busy_text = &ui::label(busy, "", 22, ui::kTealDark);
    tool.BusyTxt_obj = &busy;
    auto& fill = ui::progressBar(btnObj, "Bar", kBottom, {0, -18}, {90, 16}, true, 0.8f, {0.5f, 1});
    tool.bar = &fill;
    tool.toolProgressBar_obj = fill.object().parent();
    SceneObject& wrong = ui::rect(btnObj, "WrongMark", kCenter, {0, -6}, {84, 84});
    auto& cross = ui::image(wrong, "sprites/ui/icon_close.svg", TWcolors::Red1_color);
    cross.preserveAspect = true;
    cross.raycastTarget = false;
    wrong.setActive(false);
    tool.wrongMark_obj = &wrong;
    tool.strechObj = &btnObj.addComponent<StrechTextOBJ>();
    auto& pulse = btnObj.addComponent<toolBTNScale>();
    pulse.actualTool = &tool;
    tool.bTNScale = &pulse;
    return tool;
}

}  // namespace

void buildCuttingMenu(ShopBuild& b) {
    GameManager& gm = *b.gm;
    buildHairstyles(b);
    for (auto& def : CutOrder::definitions())
        b.scene.createObject(def.name).addComponent<CutOrder>(def.name, def.steps, def.autoSteps);
    auto& toolRegistry = b.scene.createObject("tools").addComponent<tools>();

    SceneObject& setup = ui::rect(*b.canvas, "BarberSetUP", {1, 0.5f}, {-20, 30}, {430, 600}, {1, 0.5f});
    ui::group(setup);
    setup.setActive(false);
    gm.BarberSetUP_OBJ = &setup;
    auto& cmenu = setup.addComponent<cuttingMenu>();
    cmenu._gameObject_obj = &setup;
    ui::image(setup, "sprites/ui/panel.svg", ui::kWhite, 48).sliceScale = 0.7f;
    buildRequest(b, setup, cmenu);
    SceneObject& grid = ui::rect(setup, "Tools", kTop, {0, 184}, {400, 380}, {0.5f, 0});
    gm.cuttingMenu_obj = &grid;
    SceneData ts = SceneData::load("data/tools.json").at("tools");
    for (size_t i = 0; i < ts.size(); ++i) toolRegistry.toolButtons.push_back(&buildToolButton(grid, ts.at(i), i));
    auto zoomBack = ui::iconButton(setup, "BackButton", kBottom, {0, -56}, 88, "sprites/ui/button_round.svg",
                                   "sprites/ui/icon_arrow_left.svg");
    zoomBack.button->bind(ZoomOut::GET, &ZoomOut::BTN_ZoomOutBarberChair, "ZoomOut.BTN_ZoomOutBarberChair");
    gm.cuttMenuBackBTN_obj = zoomBack.obj;
}

}  // namespace tw
