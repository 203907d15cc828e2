// The end-of-day report, with the double-income offer beside it and the coins it showers.
#include "daycycle/GameManager.h"
#include "daycycle/gameOverPanel.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "ui_motion/GUITween.h"

namespace tw {
namespace {

void buildReportPanel(ShopBuild& b, gameOverPanel& over) {
    GameManager& gm = *b.gm;
    SceneObject& report = ui::rect(*b.canvas, "ReportPanel", kCenter, {-190, 10}, {520, 460});
    auto& reportGroup = ui::group(report);
    ui::image(report, "sprites/ui/panel.svg", ui::kWhite, 48);
    auto& reportTween = report.addComponent<GUITween>();
    reportTween._gameObject = &report;
    reportTween.canvasgroupA = &reportGroup;
    reportTween.motion = TweenMotion::LeftRight;
    reportTween.tweenDirection = TweenDirection::Y;
    reportTween.IN = 10;
    reportTween.OUT = 720;
    report.transform.localPosition.y = 720;
    over.ReportPanel = &reportTween;
    gm.ReportPanel_obj = &report;
    SceneObject& rTitle = ui::rect(report, "Title", kTop, {0, 26}, {470, 56}, {0.5f, 0});
    b.reportTitle = &ui::label(rTitle, "", 38, ui::kTealDark);
    SceneObject& rDay = ui::rect(report, "Day", kTop, {0, 88}, {470, 44}, {0.5f, 0});
    gm.ReportDay_TMP = &ui::label(rDay, "", 30, ui::kInk);
    SceneObject& rIncome = ui::rect(report, "Income", kTop, {0, 134}, {470, 60}, {0.5f, 0});
    gm.ReportIncome_TMP = &ui::label(rIncome, "", 46, Color::hex(0x2f8f5b));
    SceneObject& rGrade = ui::rect(report, "Grade", kTop, {0, 196}, {470, 44}, {0.5f, 0});
    gm.ReportGrade_TMP = &ui::label(rGrade, "", 30, ui::kTealDark);
    SceneObject& rLevel = ui::rect(report, "Level", kTop, {0, 246}, {470, 38}, {0.5f, 0});
    gm.currentLVL_TMP = &ui::label(rLevel, "", 26, ui::kInk);
    over.XP_Bar_img = &ui::progressBar(report, "XPBar", kTop, {0, 290}, {360, 26}, false, 0.8f, {0.5f, 0});
    SceneObject& rXp = ui::rect(report, "XP", kTop, {0, 320}, {300, 26}, {0.5f, 0});
    gm.XP_TMP = &ui::label(rXp, "", 22, ui::kInk, false);
    auto close = ui::iconButton(report, "CloseButton", kBottom, {0, -62}, 92,
                                "sprites/ui/button_round.svg", "sprites/ui/icon_check.svg");
    close.button->bind(&gm, &GameManager::BTN_Report_Close, "GameManager.BTN_Report_Close");
    report.setActive(false);
}

void buildOffer(ShopBuild& b, gameOverPanel& over) {
    SceneObject& offer = ui::rect(*b.canvas, "X2RewardPanel", kCenter, {300, 10}, {400, 400});
    auto& offerGroup = ui::group(offer);
    ui::image(offer, "sprites/ui/panel_dark.svg", ui::kWhite, 48);
    auto& offerTween = offer.addComponent<GUITween>();
    offerTween._gameObject = &offer;
    offerTween.canvasgroupA = &offerGroup;
    offerTween.motion = TweenMotion::Scale;
    offer.transform.localScale = {0, 0, 0};
    over.x2RewardPanel = &offerTween;
    SceneObject& oHead = ui::rect(offer, "Header", kTop, {0, 24}, {360, 50}, {0.5f, 0});
    over.Header_text = &ui::label(oHead, "", 32, ui::kCream);
    SceneObject& oSub = ui::rect(offer, "SubHeader", kTop, {0, 78}, {360, 44}, {0.5f, 0});
    over.SubHeader_text = &ui::label(oSub, "", 26, ui::kBrass);
    SceneObject& oCoin = ui::rect(offer, "Coin", kTop, {0, 128}, {84, 84}, {0.5f, 0});
    ui::image(oCoin, "sprites/ui/coin_zar.svg").preserveAspect = true;
    SceneObject& oReward = ui::rect(offer, "Reward", kTop, {0, 214}, {360, 34}, {0.5f, 0});
    over.Reward_text = &ui::label(oReward, "", 24, ui::kCream, false);
    auto claim = ui::textButton(offer, "ClaimButton", kTop, {0, 286}, {250, 76}, "sprites/ui/button_accent.svg", "", 30);
    claim.button->bind(b.gm, &GameManager::doubleRewardButton, "GameManager.doubleRewardButton");
    over.Claim_text = claim.label;
    SceneObject& oTimer = ui::rect(offer, "Timer", kBottom, {0, -18}, {360, 30}, {0.5f, 1});
    over.Timer_text = &ui::label(oTimer, "", 22, ui::kCream, false);
    auto noThanks = ui::textButton(offer, "CloseButton", kBottom, {0, -16}, {200, 56}, "sprites/ui/button_teal.svg", "", 24);
    noThanks.obj->getComponent<RectTransform>()->pivot = {0.5f, 1};
    noThanks.button->bind(&over, &gameOverPanel::BTN_CloseRewardPanel, "gameOverPanel.BTN_CloseRewardPanel");
    over.Nothanks_text = noThanks.label;
    over.Close_BTN = noThanks.obj;
    offer.setActive(false);
}

void buildRewardCoins(ShopBuild& b) {
    float w = b.worldScale;
    SceneObject& rewardCoins = b.scene.createObject("RewardCoins");
    rewardCoins.transform.localPosition = b.world({2.0f, 0.5f, 0});
    auto& rc = rewardCoins.addComponent<ParticleBurst>();
    rc.sprite = "sprites/ui/coin_particle.svg";
    rc.size = 0.25f * w;
    rc.speedMin = 2.5f * w;
    rc.speedMax = 4.0f * w;
    rc.gravity = -7.0f * w;
    rc.sortingLayer = "Front";
    b.gm->rewardCoins = &rc;
}

}  // namespace

void buildReport(ShopBuild& b) {
    auto& over = b.scene.createObject("gameOverPanel").addComponent<gameOverPanel>();
    buildReportPanel(b, over);
    buildOffer(b, over);
    buildRewardCoins(b);
}

}  // namespace tw
