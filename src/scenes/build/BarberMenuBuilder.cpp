// The barber menu between days: a barber's portrait, experience, skill points and the three
// skills with their buy buttons.
#include "barbers/barberMenu.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {
namespace {

// Builds the menu as one inactive panel and wires it to its barberMenu component. The component is
// added first, and the helpers then fill its pointers with the pictures, labels, bars and buttons
// they create, so the menu can change them later without searching the tree. Positions come from
// the barberMenu layout section, portrait pictures from the rig data. The buttons are bound to the
// address of that same component, which must stay alive as long as they can be pressed.
void readPortraits(ShopBuild& b, barberMenu& bmenu) {
    SceneData portraits = b.rig.at("portraits");
    // The four lists are appended to in file order, so an index into one of them means the same
    // entry as in the rig data. Running this twice on one menu would double the lists.
    for (size_t i = 0; i < portraits.at("Heads").size(); ++i) bmenu.Heads.push_back(portraits.at("Heads").at(i).string());
    for (size_t i = 0; i < portraits.at("Ears").size(); ++i) bmenu.Ears.push_back(portraits.at("Ears").at(i).string());
    for (size_t i = 0; i < portraits.at("Noses").size(); ++i) bmenu.Noses.push_back(portraits.at("Noses").at(i).string());
    for (size_t i = 0; i < portraits.at("Hair").size(); ++i) bmenu.Hair.push_back(portraits.at("Hair").at(i).string());
}

void buildPortrait(const SceneData& L, SceneObject& bm, barberMenu& bmenu) {
    SceneObject& frame = ui::rect(bm, "Portrait", L.at("Portrait"));
    ui::image(frame, "sprites/ui/button_round.svg");
    // The four parts share the one "Face" rectangle inside the frame, so they lie exactly over
    // each other and make one face. A new part needs pictures drawn to that same frame. Raycasts
    // are off so that the stacked pictures do not catch the pointer.
    auto face = [&](const char* n) -> UIImage& {
        SceneObject& o = ui::rect(frame, n, L.at("Face"));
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

void buildNumbers(const SceneData& L, SceneObject& bm, barberMenu& bmenu) {
    SceneObject& bmHeader = ui::rect(bm, "Header", L.at("Header"));
    bmenu.barberMenuHeader_TMP = &ui::label(bmHeader, "", L.at("Header"));
    bmenu.barberMenuHeader_TMP->hAlign = HAlign::Left;
    SceneObject& bmExp = ui::rect(bm, "Exp", L.at("Exp"));
    bmenu.BarberExp_TMP = &ui::label(bmExp, "", L.at("Exp"));
    bmenu.BarberExp_TMP->hAlign = HAlign::Left;
    bmenu.barberExpBar_img = &ui::progressBar(bm, "ExpBar", L.at("ExpBar"));
    SceneObject& points = ui::rect(bm, "SkillPoints", L.at("SkillPoints"));
    ui::image(points, "sprites/ui/icon_star.svg").preserveAspect = true;
    SceneObject& pointsText = ui::rect(points, "Text", L.at("Text"));
    bmenu.barberMenu_SkillPoints_TMP = &ui::label(pointsText, "0", L.at("Text"));
    // Reads the label through the menu's pointer, so it has to come after the line that sets it.
    bmenu.Skillpoint_obj = &stretchLabel(*bmenu.barberMenu_SkillPoints_TMP);
    SceneObject& other = ui::rect(bm, "OtherSkills", L.at("OtherSkills"));
    bmenu.otherSkills_TMP = &ui::label(other, "", L.at("OtherSkills"));
    bmenu.otherSkills_TMP->hAlign = HAlign::Left;
}

// One skill row: what it is called, its picture, and where its texts and buy button go.
struct SkillRow {
    const char* name;
    const char* icon;
    // These point at barberMenu's own pointer fields, which are still unset when the row is
    // described; buildSkillRow writes the new objects through them. They lead into the menu and
    // not into the table, so the table may go once the rows are built.
    TextLabel** progress;
    TextLabel** sub;
    TextLabel** amount;
    UIImage** bar;
    SceneObject** button;
    // The member function the buy button calls on the menu; handlerName spells the same function
    // for the button's address, so the two change together.
    void (barberMenu::*handler)();
    const char* handlerName;
};

// The layout's "SkillRow" entry places the first row; "step" goes to the next.
void buildSkillRow(const SceneData& L, SceneObject& bm, barberMenu& bmenu, const SkillRow& r, int i) {
    ui::Placement at = ui::placement(L.at("SkillRow"));
    // Row i is moved i whole steps from the first. With a step of {0, -100}, row 0 stays where the
    // layout puts it and row 2 has -200 added to its y.
    at.pos = at.pos + L.at("SkillRow").at("step").vec2() * static_cast<float>(i);
    SceneObject& row = ui::rect(bm, r.name, at);
    ui::image(row, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.4f;
    SceneObject& ic = ui::rect(row, "Icon", L.at("SkillRow/Icon"));
    ui::image(ic, r.icon).preserveAspect = true;
    SceneObject& prog = ui::rect(row, "Progress", L.at("SkillRow/Progress"));
    *r.progress = &ui::label(prog, "", L.at("SkillRow/Progress"));
    (*r.progress)->hAlign = HAlign::Left;
    SceneObject& sub = ui::rect(row, "Sub", L.at("SkillRow/Sub"));
    *r.sub = &ui::label(sub, "", L.at("SkillRow/Sub"));
    (*r.sub)->hAlign = HAlign::Left;
    *r.bar = &ui::progressBar(row, "Bar", L.at("SkillRow/Bar"));
    // The button's caption doubles as the row's amount text: its label is handed to the menu
    // through r.amount below.
    auto buy = ui::textButton(row, "Buy", L.at("SkillRow/Buy"), "sprites/ui/button_accent.svg", "");
    buy.button->bind(&bmenu, r.handler, buttonAddress("barberMenu", r.handlerName));
    *r.amount = buy.label;
    *r.button = buy.obj;
}

void buildSkills(const SceneData& L, SceneObject& bm, barberMenu& bmenu) {
    // Values follow the field order of SkillRow. Progress, sub and amount have the same type, so
    // swapping two of them still compiles and sends the menu's texts to the wrong labels. The
    // order of the rows is their order on the panel.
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
    for (int i = 0; i < 3; ++i) buildSkillRow(L, bm, bmenu, rows[i], i);
}

}  // namespace

void buildBarberMenu(ShopBuild& b) {
    const SceneData L = b.layout.at("barberMenu");
    SceneObject& bm = ui::rect(*b.canvas, "BarberMenu", L.at("BarberMenu"));
    auto& bmenu = bm.addComponent<barberMenu>();
    ui::group(bm);
    ui::image(bm, "sprites/ui/panel.svg", ui::kWhite, 48).sliceScale = 0.7f;
    bmenu._gameObject = &bm;
    // The two x positions are handed to the menu as data; the panel itself is placed by the rest
    // of its layout entry.
    bmenu.shownX = L.at("BarberMenu").number("shownX");
    bmenu.hiddenX = L.at("BarberMenu").number("hiddenX");
    readPortraits(b, bmenu);
    buildPortrait(L, bm, bmenu);
    buildNumbers(L, bm, bmenu);
    buildSkills(L, bm, bmenu);
    // The reset arrow: a left arrow here read as the way back, and asked for the advertisement
    // that wipes the barber's skills.
    auto respec = ui::iconButton(bm, "Respec", L.at("Respec"), "sprites/ui/button_round.svg", "sprites/ui/icon_reset.svg");
    respec.button->bind(&bmenu, &barberMenu::BTN_Respec, "barberMenu.BTN_Respec");
    auto boost = ui::textButton(bm, "Boost", L.at("Boost"), "sprites/ui/button_accent.svg", "");
    boost.button->bind(&bmenu, &barberMenu::BTN_EXPBoost, "barberMenu.BTN_EXPBoost");
    // The boost button's caption is this field, so whatever writes to it changes the text on the
    // button.
    bmenu.LVLUP_SubHeaderTxt_TMP = boost.label;
    auto bmClose = ui::iconButton(bm, "Close", L.at("Close"), "sprites/ui/button_round.svg", "sprites/ui/icon_close.svg");
    bmClose.button->bind(&bmenu, &barberMenu::BarberMenu_MoveOUT, "barberMenu.BarberMenu_MoveOUT");
    // Switched off last, once the whole tree stands and the menu's pointers are set.
    bm.setActive(false);
}

}  // namespace tw
