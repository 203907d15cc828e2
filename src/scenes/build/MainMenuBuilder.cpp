// The overlay behind modal panels, and the main menu tab with the game's name, the language
// chooser and the play button.
#include "daycycle/GameManager.h"
#include "frontend/LangPanel.h"
#include "frontend/MainMenu.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {
namespace {

void buildMenuTab(ShopBuild& b, MainMenu& menu) {
    const SceneData L = b.layout.at("mainMenu");
    SceneObject& tab = ui::rect(*b.canvas, "MainMenuTab", L.at("MainMenuTab"));
    ui::group(tab);
    tab.setActive(false);
    menu.MainMenuTab_OBJ = &tab;
    ui::image(tab, "sprites/ui/panel.svg", ui::kWhite, 48);
    SceneObject& logo = ui::rect(tab, "Logo", L.at("Logo"));
    auto& logoText = ui::label(logo, "Trimsworth", L.at("Logo"));
    logoText.outline = 3;
    logoText.outlineColor = ui::kBrass;
    SceneObject& scissors = ui::rect(tab, "Emblem", L.at("Emblem"));
    ui::image(scissors, "sprites/ui/icon_scissors.svg").preserveAspect = true;
    auto langSel = ui::arrowSelector(tab, "LangPanel", L.at("LangPanel"));
    auto& lang = langSel.box->addComponent<LangPanel>();
    lang.Language_TMP = langSel.label;
    lang.stretchObject = &stretchLabel(*langSel.label);
    langSel.left.button->bind(&lang, &LangPanel::BTN_Left_GM, "LangPanel.BTN_Left_GM");
    langSel.right.button->bind(&lang, &LangPanel::BTN_Right_GM, "LangPanel.BTN_Right_GM");
    lang.language_LeftBTN_obj = langSel.left.obj;
    lang.language_RightBTN_obj = langSel.right.obj;
    auto menuPlay = ui::textButton(tab, "PlayButton", L.at("PlayButton"), "sprites/ui/button_accent.svg", "");
    menuPlay.obj->getComponent<RectTransform>()->pivot = {0.5f, 1};
    menuPlay.button->bind(&menu, &MainMenu::BTN_StartGame, "MainMenu.BTN_StartGame");
    menu.menuPlay_TMP = menuPlay.label;
}

}  // namespace

void buildMainMenu(ShopBuild& b) {
    auto& menu = b.scene.createObject("MainMenu").addComponent<MainMenu>();
    SceneObject& blur = ui::screenCover(*b.canvas, "Blur");
    ui::image(blur, "sprites/ui/blur_overlay.svg");
    blur.setActive(false);
    b.gm->Blur_OBJ = &blur;
    buildMenuTab(b, menu);
}

}  // namespace tw
