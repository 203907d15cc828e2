// Haircuts: the hairstyles, the cutting orders, the tools, and the set-up panel at the right of
// a close-up with the request, the tool buttons and the way back.
#include "barbers/CameraZoom.h"
#include "barbers/ZoomOut.h"
#include "barbers/CutOrder.h"
#include "barbers/HairCuts.h"
#include "barbers/haircut_spriteChanger.h"
#include "barbers/cuttingMenu.h"
#include "barbers/Tool.h"
#include "barbers/toolBTNScale.h"
#include "barbers/tools.h"
#include "daycycle/GameManager.h"
#include "persistence/StoredKeys.h"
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
        style.hairstyle_id = static_cast<int>(i);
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
    const SceneData L = b.layout.at("cuttingMenu");
    SceneObject& card = ui::rect(setup, "Request", L.at("Request"));
    ui::image(card, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.45f;
    SceneObject& reqPic = ui::rect(card, "requestIMG", L.at("requestIMG"));
    auto& reqImg = ui::image(reqPic, "sprites/ui/button_round.svg");
    reqImg.preserveAspect = true;
    reqImg.raycastTarget = false;
    SceneObject& reqStyle = ui::rect(reqPic, "Style", L.at("Style"));
    auto& requestPicture = ui::image(reqStyle, "");
    requestPicture.preserveAspect = true;
    requestPicture.raycastTarget = false;
    b.requestPicture = &requestPicture;
    SceneObject& reqText = ui::rect(card, "HairstyleRequest_TMP", L.at("HairstyleRequest_TMP"));
    cmenu.HairstyleRequest_TMP = &ui::label(reqText, "", L.at("HairstyleRequest_TMP"));
    cmenu.HairstyleRequest_TMP->hAlign = HAlign::Left;
    SceneObject& name = ui::rect(card, "Name", L.at("Name"));
    cmenu.requestName_TMP = &ui::label(name, "", L.at("Name"));
    cmenu.requestName_TMP->hAlign = HAlign::Left;
    SceneObject& coin = ui::rect(card, "Coin", L.at("Coin"));
    ui::image(coin, "sprites/ui/coin_zar.svg").raycastTarget = false;
    SceneObject& price = ui::rect(card, "Price", L.at("Price"));
    cmenu.requestPrice_TMP = &ui::label(price, "", L.at("Price"));
    cmenu.requestPrice_TMP->hAlign = HAlign::Left;
    // A cut has at most eight steps; the layout's "Step" entry places the first dot and "step"
    // goes to the next.
    for (int i = 0; i < 8; ++i) {
        ui::Placement at = ui::placement(L.at("Step"));
        at.pos = at.pos + L.at("Step").at("step").vec2() * static_cast<float>(i);
        SceneObject& dot = ui::rect(card, "Step" + std::to_string(i + 1), at);
        auto& img = ui::image(dot, "sprites/ui/step_dot.svg");
        img.raycastTarget = false;
        cmenu.stepDots.push_back(&img);
    }
}

// A tool's upgrade level, times and requirements. It lives on an object that is always
// active, so that it loads its level with the others even while the cutting menu is hidden.
Tool_Shop& buildToolUpgrade(SceneObject& holder, const SceneData& t) {
    SceneObject& o = holder.scene().createObject("ToolShop_" + t.string("name"), &holder);
    auto& shop = o.addComponent<Tool_Shop>();
    shop.whichTool = static_cast<WhichTool>(t.at("kind").integer());
    shop.SaveTool_UpgradeLVl = keys::toolLevel(t.string("name"));
    SceneData times = t.at("times"), reqs = t.at("requirements");
    if (times.size() != 4) times.fail("must give the times of levels 1..4");
    if (reqs.size() != 3) reqs.fail("must give the requirements of levels 2..4");
    shop.lvl1WaitTime = times.at(0).number();
    shop.lvl2WaitTime = times.at(1).number();
    shop.lvl3WaitTime = times.at(2).number();
    shop.lvl4WaitTime = times.at(3).number();
    shop.lvl2Req = reqs.at(0).number();
    shop.lvl3Req = reqs.at(1).number();
    shop.lvl4Req = reqs.at(2).number();
    shop.UnlockPrice = t.number("fallbackPrice");
    return shop;
}

// One tool button of the grid, at its place by the tool's position in data/tools.json.
// The layout's "Tool" entry places the first button; "step" goes to the next column and row.
Tool& buildToolButton(const SceneData& L, SceneObject& grid, SceneObject* upgrades, const SceneData& t, size_t i) {
    std::string name = t.string("name");
    SceneData place = L.at("Tool");
    size_t columns = static_cast<size_t>(place.at("columns").integer());
    if (columns == 0) place.at("columns").fail("must be above 0");
    ui::Placement at = ui::placement(place);
    Vec2 step = place.at("step").vec2();
    at.pos.x += step.x * static_cast<float>(i % columns);
    at.pos.y += step.y * static_cast<float>(i / columns);
    SceneObject& btnObj = ui::rect(grid, "Tool_" + name, at);
    auto& bg = ui::image(btnObj, "sprites/ui/tool_button.svg");
    auto& shop = buildToolUpgrade(*upgrades, t);
    auto& tool = btnObj.addComponent<Tool>();
    tool.toolsData = &shop;
    tool.whichTool = toolName(shop.whichTool);
    auto& button = btnObj.addComponent<Button>();
    button.targetGraphic = &bg;
    button.bind(&tool, &Tool::BTN_Pressed, buttonAddress("Tool", tool.whichTool, "BTN_Pressed"));
    SceneObject& iconObj = ui::rect(btnObj, "Icon", L.at("Tool/Icon"));
    auto& icon = ui::image(iconObj, t.string("sprite"));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    tool.Bg_img_obj = &iconObj;
    SceneObject& busy = ui::rect(btnObj, "Busy", L.at("Tool/Busy"));
    // The word sits on a dark plate across the button: in several languages it is wider than
    // the button's face, and on the plate it stays whole and readable where it crosses the rim.
    auto& plate = ui::image(busy, "sprites/ui/panel_dark.svg", ui::kWhite, 48);
    plate.sliceScale = L.at("Tool/Busy").number("slice");
    plate.raycastTarget = false;
    tool.busy_text = &ui::childLabel(busy, "Text", "", L.at("Tool/Busy"));
    tool.busy_text->minFontSize = ui::kTextFloor;
    tool.busy_text->wrap = false;
    tool.BusyTxt_obj = &busy;
    auto& fill = ui::progressBar(btnObj, "Bar", L.at("Tool/Bar"));
    tool.bar = &fill;
    tool.toolProgressBar_obj = fill.object().parent();
    SceneObject& wrong = ui::rect(btnObj, "WrongMark", L.at("Tool/WrongMark"));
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
    const SceneData L = b.layout.at("cuttingMenu");
    GameManager& gm = *b.gm;
    buildHairstyles(b);
    for (auto& def : CutOrder::definitions())
        b.scene.createObject(def.name).addComponent<CutOrder>(def.name, def.steps, def.autoSteps);
    auto& toolRegistry = b.scene.createObject("tools").addComponent<tools>();

    SceneObject& setup = ui::rect(*b.canvas, "BarberSetUP", L.at("BarberSetUP"));
    ui::group(setup);
    setup.setActive(false);
    gm.BarberSetUP_OBJ = &setup;
    auto& cmenu = setup.addComponent<cuttingMenu>();
    cmenu._gameObject_obj = &setup;
    ui::image(setup, "sprites/ui/panel.svg", ui::kWhite, 48).sliceScale = 0.7f;
    buildRequest(b, setup, cmenu);
    SceneObject& grid = ui::rect(setup, "Tools", L.at("Tools"));
    gm.cuttingMenu_obj = &grid;
    SceneData ts = SceneData::load("data/tools.json").at("tools");
    SceneObject& upgrades = b.scene.createObject("ToolShops");
    for (size_t i = 0; i < ts.size(); ++i) {
        Tool& tool = buildToolButton(L, grid, &upgrades, ts.at(i), i);
        toolRegistry.toolButtons.push_back(&tool);
        Tool_Shop* shop = tool.toolsData;
        switch (shop->whichTool) {
            case WhichTool::ElectricClipper: toolRegistry.ElectricClipper_Shop = shop; break;
            case WhichTool::Scissors: toolRegistry.Scissor_Shop = shop; break;
            case WhichTool::DusterBrush: toolRegistry.DusterBrush_Shop = shop; break;
            case WhichTool::AfroComb: toolRegistry.AfroComb_Shop = shop; break;
            case WhichTool::HairCombs: toolRegistry.HairComb_Shop = shop; break;
            case WhichTool::ElectricTrimmer: toolRegistry.ElectricTrimmer_Shop = shop; break;
            case WhichTool::StraightRazor: toolRegistry.StraightRazor_Shop = shop; break;
            case WhichTool::TwistComb: break;
        }
    }
    auto zoomBack = ui::iconButton(setup, "BackButton", L.at("BackButton"), "sprites/ui/button_round.svg", "sprites/ui/icon_arrow_left.svg");
    zoomBack.button->bind(ZoomOut::GET, &ZoomOut::BTN_ZoomOutBarberChair, "ZoomOut.BTN_ZoomOutBarberChair");
    gm.cuttMenuBackBTN_obj = zoomBack.obj;
}

}  // namespace tw
