// The play HUD along the top: the clock in the middle, the wallet at the left, the pause button
// at the right. Also makes the interface root every later panel hangs on.
#include "daycycle/GameManager.h"
#include "daycycle/ZAR.h"
#include "daycycle/inGamePausePanel.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "ui_motion/ojectBounce.h"

namespace tw {
namespace {

void buildClock(ShopBuild& b, SceneObject& hud) {
    SceneObject& clock = ui::rect(hud, "Clock", kTop, {0, 0}, {240, 84}, {0.5f, 0});
    ui::image(clock, "sprites/ui/clock_panel.svg");
    SceneObject& clockText = ui::rect(clock, "TimeUI_tmptxt", {0.62f, 0.5f}, {0, 0}, {150, 64});
    auto& clockLabel = ui::label(clockText, "08h00", 40, ui::kTealDark);
    b.gm->TimeUI_tmptxt = &clockLabel;
    b.gm->Time_text_obj = &clockText.addComponent<ojectBounce>();
}

void buildWallet(ShopBuild& b, SceneObject& hud) {
    SceneObject& wallet = ui::rect(hud, "Wallet", kTopLeft, {0, 8}, {250, 68}, {0, 0});
    ui::image(wallet, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.55f;
    SceneObject& coin = ui::rect(wallet, "Coin", kLeft, {12, 0}, {52, 52}, {0, 0.5f});
    ui::image(coin, "sprites/ui/coin_zar.svg").raycastTarget = false;
    SceneObject& zarText = ui::rect(wallet, "Zar_tmptxt", kLeft, {72, 0}, {166, 60}, {0, 0.5f});
    auto& zarLabel = ui::label(zarText, "0", 34, ui::kCream);
    zarLabel.hAlign = HAlign::Left;
    b.zar->playZar_TMP = &zarLabel;
    b.zar->Zar_play_obj = &stretchLabel(zarLabel);
    SceneObject& x2 = ui::rect(hud, "DoubleCoins", kTopLeft, {262, 14}, {74, 56}, {0, 0});
    ui::image(x2, "sprites/ui/button_round_accent.svg").preserveAspect = true;
    ui::childLabel(x2, "DoubleCoinsLabel", "x2", 26, ui::kCream, true, 4).outline = 2;
    b.gm->doubleCoins_obj = &x2;
}

}  // namespace

void buildHud(ShopBuild& b) {
    GameManager& gm = *b.gm;
    b.canvas = &ui::canvas(b.scene, "UICanvas", 0);
    SceneData hudData = b.shop.at("hud");
    gm.hudShownY = hudData.number("shownY");
    gm.hudHiddenY = hudData.number("hiddenY");
    // The strip runs the width of the screen, so the wallet and the pause button sit in its corners.
    SceneObject& hud = ui::rect(*b.canvas, "IngameBarberShopPanel", kTop, {0, gm.hudShownY}, {-40, 96}, {0.5f, 0});
    auto* hudRect = hud.getComponent<RectTransform>();
    hudRect->anchorMin.x = 0;
    hudRect->anchorMax.x = 1;
    ui::group(hud);
    gm.IngameBarberShopPanel = &hud;
    buildClock(b, hud);
    buildWallet(b, hud);
    b.pausePanel = &b.scene.createObject("inGamePausePanel").addComponent<inGamePausePanel>();
    auto pauseBtn = ui::iconButton(hud, "PauseButton", kTopRight, {-44, 44}, 80,
                                   "sprites/ui/button_round.svg", "sprites/ui/icon_pause.svg");
    pauseBtn.button->bind(b.pausePanel, &inGamePausePanel::BTN_Pause, "inGamePausePanel.BTN_Pause");
}

}  // namespace tw
