// The end-of-day report, with the double-income offer beside it and the coins it showers.
#include "daycycle/GameManager.h"
#include "daycycle/gameOverPanel.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "ui_motion/GUITween.h"
#include "ui_motion/LVLUPscale.h"

namespace tw {
namespace {

// Builds the panel top down and hands each piece to the object that will use it: the day, income,
// grade, level and XP labels go to the GameManager, the tween and the XP bar to gameOverPanel.
// Labels start empty because their text is only known at run time.
void buildReportPanel(ShopBuild& b, gameOverPanel& over) {
    const SceneData L = b.layout.at("report");
    GameManager& gm = *b.gm;
    SceneObject& report = ui::rect(*b.canvas, "ReportPanel", L.at("ReportPanel"));
    auto& reportGroup = ui::group(report);
    ui::image(report, "sprites/ui/panel.svg", ui::kWhite, 48);
    auto& reportTween = report.addComponent<GUITween>();
    reportTween._gameObject = &report;
    reportTween.canvasgroupA = &reportGroup;
    reportTween.motion = TweenMotion::LeftRight;
    reportTween.tweenDirection = TweenDirection::Y;
    // Both ends of the slide come from the layout entry, so moving the panel there needs no change
    // here.
    reportTween.IN = L.at("ReportPanel").number("shownY");
    reportTween.OUT = L.at("ReportPanel").number("hiddenY");
    // Starts at the hidden end, so that the first slide in begins from there and not from the
    // laid-out position.
    report.transform.localPosition.y = reportTween.OUT;
    over.ReportPanel = &reportTween;
    gm.ReportPanel_obj = &report;
    SceneObject& rTitle = ui::rect(report, "Title", L.at("Title"));
    // Kept in ShopBuild instead of on a component, so a later builder can still reach the title.
    b.reportTitle = &ui::label(rTitle, "", L.at("Title"));
    SceneObject& rDay = ui::rect(report, "Day", L.at("Day"));
    gm.ReportDay_TMP = &ui::label(rDay, "", L.at("Day"));
    SceneObject& rIncome = ui::rect(report, "Income", L.at("Income"));
    gm.ReportIncome_TMP = &ui::label(rIncome, "", L.at("Income"));
    SceneObject& rGrade = ui::rect(report, "Grade", L.at("Grade"));
    gm.ReportGrade_TMP = &ui::label(rGrade, "", L.at("Grade"));
    SceneObject& rLevel = ui::rect(report, "Level", L.at("Level"));
    gm.currentLVL_TMP = &ui::label(rLevel, "", L.at("Level"));
    gm.currentLVL_swing = &rLevel.addComponent<LVLUPscale>();
    over.XP_Bar_img = &ui::progressBar(report, "XPBar", L.at("XPBar"));
    SceneObject& rXp = ui::rect(report, "XP", L.at("XP"));
    gm.XP_TMP = &ui::label(rXp, "", L.at("XP"));
    auto close = ui::iconButton(report, "CloseButton", L.at("CloseButton"), "sprites/ui/button_round.svg", "sprites/ui/icon_check.svg");
    close.button->bind(&gm, &GameManager::BTN_Report_Close, "GameManager.BTN_Report_Close");
    // Switched off last, once its children and links are in place.
    report.setActive(false);
}

void buildOffer(ShopBuild& b, gameOverPanel& over) {
    const SceneData L = b.layout.at("report");
    SceneObject& offer = ui::rect(*b.canvas, "X2RewardPanel", L.at("X2RewardPanel"));
    auto& offerGroup = ui::group(offer);
    ui::image(offer, "sprites/ui/panel_dark.svg", ui::kWhite, 48);
    auto& offerTween = offer.addComponent<GUITween>();
    offerTween._gameObject = &offer;
    offerTween.canvasgroupA = &offerGroup;
    offerTween.motion = TweenMotion::Scale;
    // Scale zero is this panel's hidden state, as the OUT position is the report's, because its
    // tween grows it instead of sliding it.
    offer.transform.localScale = {0, 0, 0};
    over.x2RewardPanel = &offerTween;
    SceneObject& oHead = ui::rect(offer, "Header", L.at("Header"));
    over.Header_text = &ui::label(oHead, "", L.at("Header"));
    SceneObject& oSub = ui::rect(offer, "SubHeader", L.at("SubHeader"));
    over.SubHeader_text = &ui::label(oSub, "", L.at("SubHeader"));
    SceneObject& oCoin = ui::rect(offer, "Coin", L.at("Coin"));
    ui::image(oCoin, "sprites/ui/coin_zar.svg").preserveAspect = true;
    SceneObject& oReward = ui::rect(offer, "Reward", L.at("Reward"));
    over.Reward_text = &ui::label(oReward, "", L.at("Reward"));
    auto claim = ui::textButton(offer, "ClaimButton", L.at("ClaimButton"), "sprites/ui/button_accent.svg", "");
    claim.button->bind(b.gm, &GameManager::doubleRewardButton, "GameManager.doubleRewardButton");
    over.Claim_text = claim.label;
    SceneObject& oTimer = ui::rect(offer, "Timer", L.at("Timer"));
    over.Timer_text = &ui::label(oTimer, "", L.at("Timer"));
    // The layout key carries the panel's name because plain "CloseButton" in the same "report"
    // section already places the report's own button.
    auto noThanks = ui::textButton(offer, "CloseButton", L.at("X2RewardPanel/CloseButton"), "sprites/ui/button_teal.svg", "");
    // Set once the button exists, so it replaces the pivot the rect had until then.
    noThanks.obj->getComponent<RectTransform>()->pivot = {0.5f, 1};
    noThanks.button->bind(&over, &gameOverPanel::BTN_CloseRewardPanel, "gameOverPanel.BTN_CloseRewardPanel");
    over.Nothanks_text = noThanks.label;
    // Holds the button's whole object, not its label, so the button can be shown or hidden apart
    // from the rest of the offer.
    over.Close_BTN = noThanks.obj;
    offer.setActive(false);
}

void buildRewardCoins(ShopBuild& b) {
    SceneData e = b.layout.at("report").at("RewardCoins");
    // The position is in art units: with a worldScale of 2, an entry of (3, 1) puts the burst at
    // (6, 2, 0). readBurst takes the same scale for the burst's own values.
    Vec2 at = e.at("position").vec2();
    SceneObject& rewardCoins = b.scene.createObject("RewardCoins");
    rewardCoins.transform.localPosition = b.world({at.x, at.y, 0});
    auto& rc = rewardCoins.addComponent<ParticleBurst>();
    rc.sprite = "sprites/ui/coin_particle.svg";
    readBurst(rc, e, b.worldScale);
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
