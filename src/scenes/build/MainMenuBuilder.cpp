// Between days: a bar at the top with the day to come, the wallet, the level, the game mode and
// the play button; the overlay behind modal panels; and the main menu tab with the game's name,
// the language chooser and the play button.
#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "frontend/LangPanel.h"
#include "frontend/MainMenu.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {
namespace {

void buildUpgradeWallet(ShopBuild& b, SceneObject& upPanel) {
    SceneObject& upWallet = ui::rect(upPanel, "Wallet", kLeft, {380, 0}, {200, 64}, {0, 0.5f});
    ui::image(upWallet, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.5f;
    SceneObject& upCoin = ui::rect(upWallet, "Coin", kLeft, {10, 0}, {48, 48}, {0, 0.5f});
    ui::image(upCoin, "sprites/ui/coin_zar.svg").raycastTarget = false;
    SceneObject& upZar = ui::rect(upWallet, "Zar", kLeft, {64, 0}, {128, 56}, {0, 0.5f});
    auto& upZarLabel = ui::label(upZar, "0", 32, ui::kCream);
    upZarLabel.hAlign = HAlign::Left;
    b.zar->upgradeZar_TMP = &upZarLabel;
    b.zar->Zar_Upgrade_obj = &stretchLabel(upZarLabel);
    SceneObject& upLevel = ui::rect(upPanel, "Level", kLeft, {596, 0}, {96, 72}, {0, 0.5f});
    ui::image(upLevel, "sprites/ui/icon_star.svg").preserveAspect = true;
    SceneObject& upLevelText = ui::rect(upLevel, "LevelText", kCenter, {0, 4}, {60, 40});
    auto& upLevelLabel = ui::label(upLevelText, "1", 26, ui::kTealDark);
    b.level->upgradeLevel_TMP = &upLevelLabel;
}

void buildUpgradeBar(ShopBuild& b, MainMenu& menu) {
    GameManager& gm = *b.gm;
    SceneObject& upgrade = ui::rect(*b.canvas, "UpgradeShop", kTop, {0, 0}, {1180, 150}, {0.5f, 0});
    ui::group(upgrade);
    upgrade.setActive(false);
    menu.UPgradeUI_GUI_OBJ = &upgrade;
    SceneObject& upPanel = ui::rect(upgrade, "Panel", kTop, {0, 14}, {1180, 124}, {0.5f, 0});
    ui::image(upPanel, "sprites/ui/panel.svg", ui::kWhite, 48).sliceScale = 0.6f;
    SceneObject& upTitle = ui::rect(upPanel, "Title", kLeft, {34, -22}, {330, 48}, {0, 0.5f});
    menu.upgradeTitle_TMP = &ui::label(upTitle, "", 32, ui::kTealDark);
    menu.upgradeTitle_TMP->hAlign = HAlign::Left;
    SceneObject& upDay = ui::rect(upPanel, "Day", kLeft, {34, 24}, {330, 40}, {0, 0.5f});
    menu.upgradeDay_TMP = &ui::label(upDay, "", 26, ui::kInk, false);
    menu.upgradeDay_TMP->hAlign = HAlign::Left;
    b.days->upgradeDay_TMP = nullptr;  // the day to come is shown with its word by the menu
    buildUpgradeWallet(b, upPanel);

    GameDifficulty& mode = *b.mode;
    auto modeSel = ui::arrowSelector(upPanel, "GameMode", kLeft, {706, 0}, {200, 72}, 120, 24, 48, {0, 0.5f});
    mode.GameMode_txt_TMP = modeSel.label;
    mode.stretchObject = &stretchLabel(*modeSel.label);
    modeSel.left.button->bind(&mode, &GameDifficulty::BTN_Left_GM, "GameDifficulty.BTN_Left_GM");
    modeSel.right.button->bind(&mode, &GameDifficulty::BTN_Right_GM, "GameDifficulty.BTN_Right_GM");
    gm.gameMode_LeftBTN_obj = modeSel.left.obj;
    gm.gameMode_RightBTN_obj = modeSel.right.obj;

    auto upPlay = ui::textButton(upPanel, "PlayButton", {1, 0.5f}, {-136, 0}, {236, 84},
                                 "sprites/ui/button_accent.svg", "", 36);
    upPlay.button->bind(&menu, &MainMenu::BTN_StartGame, "MainMenu.BTN_StartGame");
    menu.upgradePlay_TMP = upPlay.label;
}

void buildMenuTab(ShopBuild& b, MainMenu& menu) {
    SceneObject& tab = ui::rect(*b.canvas, "MainMenuTab", kCenter, {0, 0}, {520, 420});
    ui::group(tab);
    tab.setActive(false);
    menu.MainMenuTab_OBJ = &tab;
    ui::image(tab, "sprites/ui/panel.svg", ui::kWhite, 48);
    SceneObject& logo = ui::rect(tab, "Logo", kTop, {0, 40}, {460, 110}, {0.5f, 0});
    auto& logoText = ui::label(logo, "Trimsworth", 76, ui::kTealDark);
    logoText.outline = 3;
    logoText.outlineColor = ui::kBrass;
    SceneObject& scissors = ui::rect(tab, "Emblem", kTop, {0, 150}, {64, 64}, {0.5f, 0});
    ui::image(scissors, "sprites/ui/icon_scissors.svg").preserveAspect = true;
    auto langSel = ui::arrowSelector(tab, "LangPanel", kTop, {0, 226}, {340, 64}, 220, 28, 56, {0.5f, 0});
    auto& lang = langSel.box->addComponent<LangPanel>();
    lang.Language_TMP = langSel.label;
    lang.stretchObject = &stretchLabel(*langSel.label);
    langSel.left.button->bind(&lang, &LangPanel::BTN_Left_GM, "LangPanel.BTN_Left_GM");
    langSel.right.button->bind(&lang, &LangPanel::BTN_Right_GM, "LangPanel.BTN_Right_GM");
    lang.language_LeftBTN_obj = langSel.left.obj;
    lang.language_RightBTN_obj = langSel.right.obj;
    auto menuPlay = ui::textButton(tab, "PlayButton", kBottom, {0, -36}, {300, 96},
                                   "sprites/ui/button_accent.svg", "", 42);
    menuPlay.obj->getComponent<RectTransform>()->pivot = {0.5f, 1};
    menuPlay.button->bind(&menu, &MainMenu::BTN_StartGame, "MainMenu.BTN_StartGame");
    menu.menuPlay_TMP = menuPlay.label;
}

}  // namespace

void buildMainMenu(ShopBuild& b) {
    auto& menu = b.scene.createObject("MainMenu").addComponent<MainMenu>();
    buildUpgradeBar(b, menu);
    SceneObject& blur = ui::screenCover(*b.canvas, "Blur");
    ui::image(blur, "sprites/ui/blur_overlay.svg");
    blur.setActive(false);
    b.gm->Blur_OBJ = &blur;
    buildMenuTab(b, menu);
}

}  // namespace tw
