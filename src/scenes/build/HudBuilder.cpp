// The play HUD along the top: the clock in the middle, the wallet at the left, the pause button
// at the right. Also makes the interface root every later panel hangs on.
#include "daycycle/GameManager.h"
#include "daycycle/ZAR.h"
#include "daycycle/inGamePausePanel.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "ui_motion/CoinFlight.h"
#include "ui_motion/ojectBounce.h"

namespace tw {
namespace {

void buildClock(ShopBuild& b, SceneObject& hud) {
    const SceneData L = b.layout.at("hud");
    SceneObject& clock = ui::rect(hud, "Clock", L.at("Clock"));
    ui::image(clock, "sprites/ui/clock_panel.svg");
    SceneObject& clockText = ui::rect(clock, "TimeUI_tmptxt", L.at("TimeUI_tmptxt"));
    auto& clockLabel = ui::label(clockText, "08h00", L.at("TimeUI_tmptxt"));
    b.gm->TimeUI_tmptxt = &clockLabel;
    auto& bounce = clockText.addComponent<ojectBounce>();
    bounce.Text = &clockLabel;
    // A fine dark edge (the layout's outline), so the letters still read while the hour's
    // bounce flashes them white on the light panel.
    bounce.BaseColor = clockLabel.color;
    b.gm->Time_text_obj = &bounce;
}

void buildWallet(ShopBuild& b, SceneObject& hud) {
    const SceneData L = b.layout.at("hud");
    SceneObject& wallet = ui::rect(hud, "Wallet", L.at("Wallet"));
    ui::image(wallet, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.55f;
    SceneObject& coin = ui::rect(wallet, "Coin", L.at("Coin"));
    ui::image(coin, "sprites/ui/coin_zar.svg").raycastTarget = false;
    b.walletCoin = coin.getComponent<RectTransform>();
    SceneObject& zarText = ui::rect(wallet, "Zar_tmptxt", L.at("Zar_tmptxt"));
    auto& zarLabel = ui::label(zarText, "0", L.at("Zar_tmptxt"));
    zarLabel.hAlign = HAlign::Left;
    b.zar->playZar_TMP = &zarLabel;
    b.zar->Zar_play_obj = &stretchLabel(zarLabel);
    SceneObject& x2 = ui::rect(hud, "DoubleCoins", L.at("DoubleCoins"));
    ui::image(x2, "sprites/ui/button_round_accent.svg").preserveAspect = true;
    ui::childLabel(x2, "DoubleCoinsLabel", "x2", L.at("DoubleCoinsLabel"));
    b.gm->doubleCoins_obj = &x2;
}

}  // namespace

void buildHud(ShopBuild& b) {
    const SceneData L = b.layout.at("hud");
    GameManager& gm = *b.gm;
    b.canvas = &ui::canvas(b.scene, "UICanvas", 0);
    SceneData hudData = b.shop.at("hud");
    gm.hudShownY = hudData.number("shownY");
    gm.hudHiddenY = hudData.number("hiddenY");
    // The strip runs the width of the screen, so the wallet and the pause button sit in its corners.
    ui::Placement at = ui::placement(L.at("IngameBarberShopPanel"));
    at.pos.y = gm.hudShownY;  // the panel slides between the shown and hidden heights of shop.json
    SceneObject& hud = ui::rect(*b.canvas, "IngameBarberShopPanel", at);
    auto* hudRect = hud.getComponent<RectTransform>();
    hudRect->anchorMin.x = 0;
    hudRect->anchorMax.x = 1;
    ui::group(hud);
    gm.IngameBarberShopPanel = &hud;
    buildClock(b, hud);
    buildWallet(b, hud);
    b.pausePanel = &b.scene.createObject("inGamePausePanel").addComponent<inGamePausePanel>();
    auto pauseBtn = ui::iconButton(hud, "PauseButton", L.at("PauseButton"), "sprites/ui/button_round.svg", "sprites/ui/icon_pause.svg");
    pauseBtn.button->bind(b.pausePanel, &inGamePausePanel::BTN_Pause, "inGamePausePanel.BTN_Pause");

    // Over the HUD: the coins that fly from a paid chair to the wallet.
    SceneObject& flight = ui::screenCover(*b.canvas, "CoinFlight");
    auto& coins = flight.addComponent<CoinFlight>();
    coins.wallet = b.walletCoin;
    SceneData coinAt = L.at("FlyingCoin");
    for (int i = 0, count = coinAt.at("count").integer(); i < count; ++i) {
        SceneObject& c = ui::rect(flight, "FlyingCoin", coinAt);
        ui::image(c, "sprites/ui/coin_zar.svg").raycastTarget = false;
        c.setActive(false);
        coins.coins.push_back(&c);
    }
}

}  // namespace tw
