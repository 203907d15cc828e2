// The barber menu between days: a barber's portrait, experience, skill points and the three
// skills with their buy buttons.
#include "barbers/barberMenu.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {
namespace {

void readPortraits(ShopBuild& b, barberMenu& bmenu) {
    SceneData portraits = b.rig.at("portraits");
    for (size_t i = 0; i < portraits.at("Heads").size(); ++i) bmenu.Heads.push_back(portraits.at("Heads").at(i).string());
    for (size_t i = 0; i < portraits.at("Ears").size(); ++i) bmenu.Ears.push_back(portraits.at("Ears").at(i).string());
    for (size_t i = 0; i < portraits.at("Noses").size(); ++i) bmenu.Noses.push_back(portraits.at("Noses").at(i).string());
    for (size_t i = 0; i < portraits.at("Hair").size(); ++i) bmenu.Hair.push_back(portraits.at("Hair").at(i).string());
}

void buildPortrait(SceneObject& bm, barberMenu& bmenu) {
    SceneObject& frame = ui::rect(bm, "Portrait", kTopLeft, {24, 24}, {150, 150}, {0, 0});
    ui::image(frame, "sprites/ui/button_round.svg");
    auto face = [&](const char* n) -> UIImage& {
        SceneObject& o = ui::rect(frame, n, kCenter, {0, 12}, {142, 152});
        auto& img = ui::image(o, "");
        img.preserveAspect = true;
        img.raycastTarget = false;
        return img;
    };
    bmenu.BarberHead_img = &face("Head");
    bmenu.BarberEar_img = &face("Ear");
    bmenu.BarberNose_img = &face("Nose");
    bmenu.BarberHair_img = &face("Hair");
}

void buildNumbers(SceneObject& bm, barberMenu& bmenu) {
    SceneObject& bmHeader = ui::rect(bm, "Header", kTopLeft, {190, 34}, {260, 48}, {0, 0});
    bmenu.barberMenuHeader_TMP = &ui::label(bmHeader, "", 32, ui::kTealDark);
    bmenu.barberMenuHeader_TMP->hAlign = HAlign::Left;
    SceneObject& bmExp = ui::rect(bm, "Exp", kTopLeft, {190, 86}, {260, 30}, {0, 0});
    bmenu.BarberExp_TMP = &ui::label(bmExp, "", 22, ui::kInk, false);
    bmenu.BarberExp_TMP->hAlign = HAlign::Left;
    bmenu.barberExpBar_img = &ui::progressBar(bm, "ExpBar", kTopLeft, {190, 120}, {250, 22}, false, 0.7f, {0, 0});
    SceneObject& points = ui::rect(bm, "SkillPoints", kTopLeft, {190, 148}, {120, 40}, {0, 0});
    ui::image(points, "sprites/ui/icon_star.svg").preserveAspect = true;
    SceneObject& pointsText = ui::rect(points, "Text", kCenter, {0, 3}, {40, 24});
    bmenu.barberMenu_SkillPoints_TMP = &ui::label(pointsText, "0", 22, ui::kTealDark);
    bmenu.Skillpoint_obj = &stretchLabel(*bmenu.barberMenu_SkillPoints_TMP);
    SceneObject& other = ui::rect(bm, "OtherSkills", kTopLeft, {24, 192}, {420, 36}, {0, 0});
    bmenu.otherSkills_TMP = &ui::label(other, "", 26, ui::kTealDark);
    bmenu.otherSkills_TMP->hAlign = HAlign::Left;
}

// One skill row: what it is called, its picture, and where its texts and buy button go.
struct SkillRow {
    const char* name;
    const char* icon;
    TextLabel** progress;
    TextLabel** sub;
    TextLabel** amount;
    UIImage** bar;
    SceneObject** button;
    void (barberMenu::*handler)();
    const char* handlerName;
};

void buildSkillRow(SceneObject& bm, barberMenu& bmenu, const SkillRow& r, int i) {
    SceneObject& row = ui::rect(bm, r.name, kTopLeft, {20, 236 + i * 104.0f}, {430, 96}, {0, 0});
    ui::image(row, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.4f;
    SceneObject& ic = ui::rect(row, "Icon", kLeft, {12, 0}, {56, 56}, {0, 0.5f});
    ui::image(ic, r.icon).preserveAspect = true;
    SceneObject& prog = ui::rect(row, "Progress", kTopLeft, {78, 8}, {220, 30}, {0, 0});
    *r.progress = &ui::label(prog, "", 22, ui::kBrass);
    (*r.progress)->hAlign = HAlign::Left;
    SceneObject& sub = ui::rect(row, "Sub", kTopLeft, {78, 38}, {230, 26}, {0, 0});
    *r.sub = &ui::label(sub, "", 22, ui::kCream, false);
    (*r.sub)->hAlign = HAlign::Left;
    *r.bar = &ui::progressBar(row, "Bar", kTopLeft, {78, 70}, {220, 14}, true, 0.6f, {0, 0});
    auto buy = ui::textButton(row, "Buy", {1, 0.5f}, {-64, 0}, {104, 70}, "sprites/ui/button_accent.svg", "", 26);
    buy.button->bind(&bmenu, r.handler, buttonAddress("barberMenu", r.handlerName));
    *r.amount = buy.label;
    *r.button = buy.obj;
}

void buildSkills(SceneObject& bm, barberMenu& bmenu) {
    const SkillRow rows[3] = {
        {"CuttingEdge", "sprites/people/barber/tool_scissors.svg", &bmenu.cuttingEdge_progress_TMP, &bmenu.cuttingEdge_SubHeaderTxt_TMP,
         &bmenu.cuttingEdge_amount_TMP, &bmenu.cuttingEdge_bar_img, &bmenu.cuttingEdgeBTN_obj, &barberMenu::BTN_LevelUP_CuttingEdge,
         "BTN_LevelUP_CuttingEdge"},
        {"Untangled", "sprites/people/barber/tool_comb.svg", &bmenu.untangled_progress_TMP, &bmenu.untangled_SubHeaderTxt_TMP,
         &bmenu.untangled_amount_TMP, &bmenu.untangled_bar_img, &bmenu.untangledBTN_obj, &barberMenu::BTN_LevelUP_Untangled,
         "BTN_LevelUP_Untangled"},
        {"Charisma", "sprites/ui/icon_star.svg", &bmenu.charisma_progress_TMP, &bmenu.charisma_SubHeaderTxt_TMP,
         &bmenu.charisma_amount_TMP, &bmenu.Charisma_bar_img, &bmenu.charisnaBTN_obj, &barberMenu::BTN_LevelUP_Charisma,
         "BTN_LevelUP_Charisma"},
    };
    for (int i = 0; i < 3; ++i) buildSkillRow(bm, bmenu, rows[i], i);
}

}  // namespace

void buildBarberMenu(ShopBuild& b) {
    SceneObject& bm = ui::rect(*b.canvas, "BarberMenu", {1, 0.5f}, {463, 0}, {470, 640}, {1, 0.5f});
    auto& bmenu = bm.addComponent<barberMenu>();
    ui::group(bm);
    ui::image(bm, "sprites/ui/panel.svg", ui::kWhite, 48).sliceScale = 0.7f;
    bmenu._gameObject = &bm;
    bmenu.shownX = -16;
    bmenu.hiddenX = 463;
    readPortraits(b, bmenu);
    buildPortrait(bm, bmenu);
    buildNumbers(bm, bmenu);
    buildSkills(bm, bmenu);
    auto respec = ui::iconButton(bm, "Respec", kBottom, {-120, -44}, 72, "sprites/ui/button_round.svg", "sprites/ui/icon_arrow_left.svg");
    respec.button->bind(&bmenu, &barberMenu::BTN_Respec, "barberMenu.BTN_Respec");
    auto boost = ui::textButton(bm, "Boost", kBottom, {80, -40}, {170, 64}, "sprites/ui/button_accent.svg", "", 22);
    boost.button->bind(&bmenu, &barberMenu::BTN_EXPBoost, "barberMenu.BTN_EXPBoost");
    bmenu.LVLUP_SubHeaderTxt_TMP = boost.label;
    auto bmClose = ui::iconButton(bm, "Close", {1, 0}, {-36, 36}, 60, "sprites/ui/button_round.svg", "sprites/ui/icon_close.svg");
    bmClose.button->bind(&bmenu, &barberMenu::BarberMenu_MoveOUT, "barberMenu.BarberMenu_MoveOUT");
    bm.setActive(false);
}

}  // namespace tw
