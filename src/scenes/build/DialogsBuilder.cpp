// The pause panel, and the warning before abandoning the day.
#include "daycycle/GameManager.h"
#include "daycycle/inGamePausePanel.h"
#include "frontend/warningMessage.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {
namespace {

void buildPause(ShopBuild& b) {
    const SceneData L = b.layout.at("dialogs");
    inGamePausePanel& pausePanel = *b.pausePanel;
    SceneObject& pause = ui::screenCover(*b.canvas, "PauseMenu");
    ui::group(pause);
    pause.setActive(false);
    b.gm->PauseMenu_obj = &pause;
    pausePanel._gameObject = &pause;
    ui::image(pause, "sprites/ui/blur_overlay.svg");
    SceneObject& pBox = ui::rect(pause, "Box", L.at("Box"));
    ui::image(pBox, "sprites/ui/panel.svg", ui::kWhite, 48);
    SceneObject& pIcon = ui::rect(pBox, "Icon", L.at("Icon"));
    ui::image(pIcon, "sprites/ui/icon_clock.svg").preserveAspect = true;
    auto cont = ui::textButton(pBox, "ContinueButton", L.at("ContinueButton"), "sprites/ui/button_teal.svg", "");
    cont.button->bind(&pausePanel, &inGamePausePanel::BTN_UnPause, "inGamePausePanel.BTN_UnPause");
    pausePanel.continueBtnText_TMP = cont.label;
    auto back = ui::textButton(pBox, "ReturnButton", L.at("ReturnButton"), "sprites/ui/button_accent.svg", "");
    back.button->bind(b.gm, &GameManager::BTN_StopDay, "GameManager.BTN_StopDay");
    pausePanel.closeBtnText_TMP = back.label;
}

void buildWarning(ShopBuild& b) {
    const SceneData L = b.layout.at("dialogs");
    auto& warn = b.scene.createObject("warningMessage").addComponent<warningMessage>();
    // The panel pops up over a dimmed screen: the dimming covers the screen at once and fades
    // with the panel, while the box grows from the middle.
    SceneObject& wCover = ui::screenCover(*b.canvas, "WarningPanel");
    ui::group(wCover);
    ui::image(wCover, "sprites/ui/blur_overlay.svg");
    wCover.setActive(false);
    wCover.transform.localScale = {0, 0, 0};
    warn._gameObject_obj = &wCover;
    SceneObject& wPanel = ui::rect(wCover, "Box", L.at("WarningPanel/Box"));
    ui::image(wPanel, "sprites/ui/panel.svg", ui::kWhite, 48);
    SceneObject& wHead = ui::rect(wPanel, "Header", L.at("Header"));
    warn.headerText_TMP = &ui::label(wHead, "", L.at("Header"));
    SceneObject& wBody = ui::rect(wPanel, "Body", L.at("Body"));
    warn.bodyText_TMP = &ui::label(wBody, "", L.at("Body"));
    auto yes = ui::iconButton(wPanel, "AcceptButton", L.at("AcceptButton"), "sprites/ui/button_round_accent.svg", "sprites/ui/icon_check.svg");
    yes.button->bind(b.gm, &GameManager::CloseTheShop, "GameManager.CloseTheShop");
    auto no = ui::iconButton(wPanel, "CancelButton", L.at("CancelButton"), "sprites/ui/button_round.svg", "sprites/ui/icon_close.svg");
    no.button->bind(&warn, &warningMessage::Move_OUT, "warningMessage.Move_OUT");
}

}  // namespace

void buildDialogs(ShopBuild& b) {
    buildPause(b);
    buildWarning(b);
}

}  // namespace tw
