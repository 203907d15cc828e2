// The upgrade view between days: the HUD along the top with the day, the level, the shop's
// grade, the wallet, the game mode and the play, settings and main-menu buttons; the shop
// button with its attention loop; the exit-game button and the panel shown while it saves;
// and the back key.
#include <algorithm>
#include <cmath>

#include "daycycle/ExistGame.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "daycycle/Grade.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "scenes/BackKey.h"
#include "frontend/MainMenu.h"
#include "platform/Animator.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "shop/ShopPanel.h"
#include "shop/UpgradeShop.h"
#include "ui_motion/GUITween.h"
#include "ui_motion/sideButtonsMove.h"

namespace tw {
namespace {

// An icon with a caption above a value, as the day, the level and the grade are shown. The
// caption is as wide as its longest word needs in any language (narrowed by a quarter at most).
TextLabel& statBlock(SceneObject& hud, const SceneData& L, const std::string& name, const std::string& icon,
                     TextLabel*& caption) {
    // Every block reads the shared "Stat" entry for its icon, caption and value, and takes only x
    // and width from the entry under its own name. A change to "Stat" therefore moves the day, the
    // level and the grade together.
    SceneData stat = L.at("Stat"), capAt = L.at("Stat/Caption"), valAt = L.at("Stat/Value");
    float x = L.at(name).number("x"), width = L.at(name).number("width");
    // The block reaches from its own edge to the end of the caption: with a caption at x 50 and a
    // width of 120 it is 170 wide.
    SceneObject& block = ui::rect(hud, name, stat.at("anchor").vec2(), {x, 0},
                                  {capAt.at("pos").vec2().x + width, stat.number("height")}, stat.at("pivot").vec2());
    SceneObject& ic = ui::rect(block, "Icon", L.at("Stat/Icon"));
    auto& img = ui::image(ic, icon);
    img.preserveAspect = true;
    img.raycastTarget = false;
    SceneObject& cap = ui::rect(block, "Caption", capAt.at("anchor").vec2(), capAt.at("pos").vec2(),
                                {width, capAt.number("height")}, capAt.at("pivot").vec2());
    // The caption goes back through the reference parameter and the value as the result, so one
    // call fills two of the caller's fields. Both start blank.
    caption = &ui::label(cap, "", capAt);
    caption->hAlign = HAlign::Left;
    caption->minFontSize = ui::kTextFloor;
    caption->wrap = false;
    // The value may be narrower than the caption but never wider than maxWidth: a width of 120
    // with a maxWidth of 90 gives 90.
    SceneObject& val = ui::rect(block, "Value", valAt.at("anchor").vec2(), valAt.at("pos").vec2(),
                                {std::min(width, valAt.number("maxWidth")), valAt.number("height")}, valAt.at("pivot").vec2());
    auto& value = ui::label(val, "", valAt);
    value.hAlign = HAlign::Left;
    return value;
}

// Besides drawing the bar, this hands its labels and arrows to the objects that use them. The
// days, level, wallet, mode and game manager pointers in `b` are used unchecked, so they must all
// be set before the call.
void buildHudBar(ShopBuild& b, UpgradeShop& up) {
    const SceneData L = b.layout.at("upgradeHud");
    SceneData hudData = b.upgrade.at("hud");
    up.hudShownY = hudData.number("shownY");
    up.hudHiddenY = hudData.number("hiddenY");
    // The bar is created at its hidden height. The shown height is only stored above, so the bar
    // stays out of view until something moves it.
    SceneObject& hud = ui::rect(*b.canvas, "UPgradeUI_HUD", kTop, {0, up.hudHiddenY}, hudData.at("size").vec2(), {0.5f, 0});
    ui::group(hud);
    ui::image(hud, "sprites/ui/panel.svg", ui::kWhite, 48).sliceScale = 0.6f;
    up.UPgradeUI_HUD_OBJ = &hud;

    // statBlock fills the caption field and returns the value label, whose address is kept here
    // and shared with the day counter below. Both point to one label, so whatever either writes is
    // what the player sees.
    up.DayUI_txt = &statBlock(hud, L, "Day", "sprites/ui/icon_calendar.svg", up.Day_upgrade_lang);
    b.days->upgradeDay_TMP = up.DayUI_txt;
    up.PlayerLVL_txt = &statBlock(hud, L, "Level", "sprites/ui/icon_star.svg", up.level_upgrade_lang);
    b.level->upgradeLevel_TMP = up.PlayerLVL_txt;
    TextLabel& grade = statBlock(hud, L, "Grade", "sprites/ui/icon_rosette.svg", up.Grade_upgrade_lang);
    // The grade's value label is kept only by the Grade component, unlike the day and the level,
    // which the shop holds too. Without a Grade in the scene the label stays blank, so buildWorld,
    // which creates one, has to run first.
    if (auto* g = b.scene.findObjectOfType<Grade>(true)) g->Grade_TMP = &grade;

    SceneObject& wallet = ui::rect(hud, "Wallet", L.at("Wallet"));
    ui::image(wallet, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.5f;
    SceneObject& coin = ui::rect(wallet, "Coin", L.at("Wallet/Coin"));
    ui::image(coin, "sprites/ui/coin_zar.svg").raycastTarget = false;
    SceneObject& zarObj = ui::rect(wallet, "Zar_tmptxt", L.at("Wallet/Zar_tmptxt"));
    // The "0" stands until an amount is written. The shop and the wallet component share this one
    // label.
    auto& zarLabel = ui::label(zarObj, "0", L.at("Wallet/Zar_tmptxt"));
    zarLabel.hAlign = HAlign::Left;
    zarLabel.minFontSize = ui::kTextFloor;
    up.Zar_tmptxt = &zarLabel;
    b.zar->upgradeZar_TMP = &zarLabel;
    b.zar->Zar_Upgrade_obj = &stretchLabel(zarLabel);

    GameDifficulty& mode = *b.mode;
    // Only the arrow towards the other mode is shown, so the mode's name takes the room of the
    // hidden one (its "labelWidth" is the selector's width less one arrow and two small gaps).
    const SceneData modeAt = L.at("GameMode");
    auto modeSel = ui::arrowSelector(hud, "GameMode", modeAt);
    mode.GameMode_txt_TMP = modeSel.label;
    mode.labelRect = modeSel.label->object().getComponent<RectTransform>();
    // With one arrow hidden, the label's room grows by one button on that side, so its centre
    // moves by half a button: a buttonSize of 80 gives a shift of 40.
    mode.labelShift = modeAt.number("buttonSize") / 2;
    modeSel.label->minFontSize = ui::kTextFloor;
    mode.stretchObject = &stretchLabel(*modeSel.label);
    modeSel.left.button->bind(&mode, &GameDifficulty::BTN_Left_GM, "GameDifficulty.BTN_Left_GM");
    modeSel.right.button->bind(&mode, &GameDifficulty::BTN_Right_GM, "GameDifficulty.BTN_Right_GM");
    // The game manager gets both arrow objects, not only their buttons, so that either arrow can
    // be shown or hidden as a whole.
    b.gm->gameMode_LeftBTN_obj = modeSel.left.obj;
    b.gm->gameMode_RightBTN_obj = modeSel.right.obj;

    auto settings = ui::iconButton(hud, "Setting_btn", L.at("Setting_btn"), "sprites/ui/button_round.svg",
                                   "sprites/ui/icon_settings.svg");
    // The menu is looked up at the press and not captured here, so it may be created after this
    // bar, and a press while there is none does nothing. The home and play buttons work the same
    // way.
    settings.button->onClick = [] {
        if (MainMenu::GET) MainMenu::GET->BTN_Call_Settings_upgradeshop();
    };
    // A handler assigned straight to onClick carries no name, so the address is written by hand;
    // bind takes the name as its last argument. Keep the text in step with the method the handler
    // calls.
    settings.button->address = "MainMenu.BTN_Call_Settings_upgradeshop";
    up.Setting_btn = settings.button;
    auto home = ui::iconButton(hud, "Mainmenu_btn", L.at("Mainmenu_btn"), "sprites/ui/button_round.svg",
                               "sprites/ui/icon_home.svg");
    home.button->onClick = [] {
        if (MainMenu::GET) MainMenu::GET->BTN_ToMainMenu();
    };
    home.button->address = "MainMenu.BTN_ToMainMenu";
    up.Mainmenu_btn = home.button;
    auto play = ui::textButton(hud, "Play_btn", L.at("Play_btn"), "sprites/ui/button_accent.svg", "");
    play.button->onClick = [] {
        if (MainMenu::GET) MainMenu::GET->BTN_StartGame();
    };
    play.button->address = "MainMenu.BTN_StartGame";
    play.label->minFontSize = ui::kTextFloor;
    // The button and its label are kept apart: the label was created blank, and its word is
    // written through play_upgrade_lang.
    up.Play_btn = play.button;
    up.play_upgrade_lang = play.label;
}

// The shop button stands in the column at the side of the view, which slides away while a
// panel covers the view.
void buildShopButton(ShopBuild& b, SceneObject& gui, UpgradeShop& up) {
    const SceneData L = b.layout.at("upgradeHud");
    SceneData pulse = b.upgrade.at("shopButton");
    SceneData side = b.upgrade.at("sideButtons");
    // The column starts at its shown position, the opposite of the bar, which starts hidden. The
    // same shownX is given to the mover below, so its first move starts from where the column
    // stands.
    SceneObject& column = ui::rect(gui, "SideButtons", {1, 1}, {side.number("shownX"), side.number("y")},
                                   side.at("size").vec2());
    ui::group(column);
    auto& move = column.addComponent<sideButtonsMove>();
    move.sideButtons_obj = &column;
    move.shownX = side.number("shownX");
    move.hiddenX = side.number("hiddenX");
    auto shop = ui::iconButton(column, "ShopBTN", L.at("ShopBTN"), "sprites/ui/button_round_accent.svg",
                               "sprites/ui/icon_shop.svg");
    // The shop panel is also looked up at the press, so this column can be built before the panel
    // exists.
    shop.button->onClick = [] {
        if (ShopPanel::GET) ShopPanel::GET->BTN_CallShop();
    };
    shop.button->address = "ShopPanel.BTN_CallShop";
    SceneObject& caption = ui::rect(*shop.obj, "Caption", L.at("ShopBTN/Caption"));
    auto& capLabel = ui::label(caption, "", L.at("ShopBTN/Caption"));
    capLabel.minFontSize = ui::kTextFloor;
    up.shopButton_txt = &capLabel;
    // The attention loop is two states that write the button's scale, switched by the triggers
    // "play" and "idle".
    auto& anim = shop.obj->addComponent<Animator>();
    float period = pulse.number("pulsePeriod"), amount = pulse.number("pulseScale");
    // Idle writes the scale back to 1. Without that the button would keep whatever size the pulse
    // had reached when it was stopped.
    anim.addState("Idle", {1, true, [](SceneObject& o, float) { o.transform.localScale = {1, 1, 1}; }, "", false});
    // The sine makes one full swing as t goes from 0 to 1 and ends where it began, so the loop has
    // no jump. With an amount of 0.1 the scale is 1.1 at t = 0.25 and 0.9 at t = 0.75. The amount
    // is captured by value because the function outlives this call.
    anim.addState("Pulse", {period, true, [amount](SceneObject& o, float t) {
                               float k = 1 + amount * std::sin(t * 6.2831853f);
                               o.transform.localScale = {k, k, 1};
                           }, "", false});
    anim.play("Idle");
    // Each trigger leads out of one state only: "play" leaves Idle and "idle" leaves Pulse. A
    // trigger name changed here must be changed wherever it is set.
    anim.addTransition("Idle", "play", "Pulse");
    anim.addTransition("Pulse", "idle", "Idle");
    up.ShopBTN_obj = shop.obj;
}

void buildExit(ShopBuild& b, SceneObject& gui, UpgradeShop& up) {
    const SceneData L = b.layout.at("upgradeHud");
    SceneData ex = b.upgrade.at("exitButton");
    SceneData exitAt = L.at("ExitGame");
    // The button is placed at the same "IN" number that its tween gets below, so it starts exactly
    // at that end of the slide.
    auto exitBtn = ui::iconButton(gui, "ExitGame", exitAt.at("anchor").vec2(), {ex.number("IN"), exitAt.number("y")},
                                  exitAt.number("size"), "sprites/ui/button_round.svg", "sprites/ui/icon_exit.svg");
    auto& group = ui::group(*exitBtn.obj);
    auto& tween = exitBtn.obj->addComponent<GUITween>();
    tween._gameObject = exitBtn.obj;
    tween.canvasgroupA = &group;
    tween.motion = TweenMotion::LeftRight;
    tween.tweenDirection = TweenDirection::X;
    tween.IN = ex.number("IN");
    tween.OUT = ex.number("OUT");
    up.ExitGame_GT = &tween;

    // ExistGame lives on an object of its own, apart from the button and the panel it works with,
    // so hiding either of them leaves it active.
    auto& exit = b.scene.createObject("ExistGame").addComponent<ExistGame>();
    exitBtn.button->bind(&exit, &ExistGame::Exit, "ExistGame.Exit");
    // The saving panel sits over everything but the loading screen.
    SceneObject& top = ui::canvas(b.scene, "ExitCanvas", 90);
    // The cover is created before the panel on the same canvas and switched off, as it belongs to
    // the saving view alone.
    SceneObject& dim = ui::screenCover(top, "GameExitDim");
    ui::image(dim, "sprites/ui/blur_overlay.svg");
    dim.setActive(false);
    SceneObject& panel = ui::rect(top, "GameExitPanel", L.at("GameExitPanel"));
    auto& panelGroup = ui::group(panel);
    ui::image(panel, "sprites/ui/panel.svg", ui::kWhite, 48);
    SceneObject& icon = ui::rect(panel, "Icon", L.at("GameExitPanel/Icon"));
    ui::image(icon, "sprites/ui/icon_exit.svg").preserveAspect = true;
    SceneObject& text = ui::rect(panel, "UIText", L.at("GameExitPanel/UIText"));
    auto& label = ui::label(text, "", L.at("GameExitPanel/UIText"));
    label.minFontSize = ui::kTextFloor;
    auto& panelTween = panel.addComponent<GUITween>();
    panelTween._gameObject = &panel;
    panelTween.canvasgroupA = &panelGroup;
    panelTween.motion = TweenMotion::Scale;
    // The panel starts at scale zero and inactive, ready for its Scale tween to open it. Starting
    // at full size would make it flash before it grows.
    panel.transform.localScale = {0, 0, 0};
    panel.setActive(false);
    // The three parts are matched by position: the panel's tween, its label, then the cover. This
    // order must follow the fields of gep.
    exit.gep = {&panelTween, &label, &dim};
}

}  // namespace

// Runs after buildWorld, since the bar needs the game manager in `b` and looks for the Grade
// object in the scene.
void buildUpgradeHud(ShopBuild& b) {
    auto& up = b.scene.createObject("UpgradeShop").addComponent<UpgradeShop>();
    // The shop is published in `b` before its parts are built; the three builders below then fill
    // its pointers.
    b.upgradeShop = &up;
    SceneData catalogue = b.upgrade.at("catalogue");
    up.catalogueShownX = catalogue.number("shownX");
    up.catalogueHiddenX = catalogue.number("hiddenX");
    SceneData achv = b.upgrade.at("achievements");
    up.achvShownX = achv.number("shownX");
    up.achvAwayX = achv.number("awayX");
    up.ShopCollectionMax = b.upgrade.at("balance").at("ShopCollectionMax").integer();
    // The count is taken from the data file, so a hairstyle added there is counted without a
    // change here.
    up.hairstyleCount = static_cast<int>(SceneData::load("data/hairstyles.json").at("hairstyles").size());
    buildHudBar(b, up);
    SceneObject& gui = ui::fullScreen(*b.canvas, "UPgradeUI_GUI");
    up.UPgradeUI_GUI_OBJ = &gui;
    buildShopButton(b, gui, up);
    buildExit(b, gui, up);
    b.scene.createObject("BackKey").addComponent<BackKey>();
}

}  // namespace tw
