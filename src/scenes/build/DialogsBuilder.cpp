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
    inGamePausePanel& pausePanel = *b.pausePanel;
    SceneObject& pause = ui::screenCover(*b.canvas, "PauseMenu");
    ui::group(pause);
    pause.setActive(false);
    b.gm->PauseMenu_obj = &pause;
    pausePanel._gameObject = &pause;
    ui::image(pause, "sprites/ui/blur_overlay.svg");
    SceneObject& pBox = ui::rect(pause, "Box", kCenter, {0, 0}, {520, 300});
    ui::image(pBox, "sprites/ui/panel.svg", ui::kWhite, 48);
    SceneObject& pIcon = ui::rect(pBox, "Icon", kTop, {0, 26}, {72, 72}, {0.5f, 0});
    ui::image(pIcon, "sprites/ui/icon_clock.svg").preserveAspect = true;
    auto cont = ui::textButton(pBox, "ContinueButton", kTop, {0, 150}, {380, 80},
                               "sprites/ui/button_teal.svg", "", 32);
    cont.button->bind(&pausePanel, &inGamePausePanel::BTN_UnPause, "inGamePausePanel.BTN_UnPause");
    pausePanel.continueBtnText_TMP = cont.label;
    auto back = ui::textButton(pBox, "ReturnButton", kTop, {0, 240}, {380, 80},
                               "sprites/ui/button_accent.svg", "", 30);
    back.button->bind(b.gm, &GameManager::BTN_StopDay, "GameManager.BTN_StopDay");
    pausePanel.closeBtnText_TMP = back.label;
}

void buildWarning(ShopBuild& b) {
    auto& warn = b.scene.createObject("warningMessage").addComponent<warningMessage>();
    // The panel pops up over a dimmed screen: the dimming covers the screen at once and fades
    // with the panel, while the box grows from the middle.
    SceneObject& wCover = ui::screenCover(*b.canvas, "WarningPanel");
    ui::group(wCover);
    ui::image(wCover, "sprites/ui/blur_overlay.svg");
    wCover.setActive(false);
    wCover.transform.localScale = {0, 0, 0};
    warn._gameObject_obj = &wCover;
    SceneObject& wPanel = ui::rect(wCover, "Box", kCenter, {0, 0}, {600, 360});
    ui::image(wPanel, "sprites/ui/panel.svg", ui::kWhite, 48);
    SceneObject& wHead = ui::rect(wPanel, "Header", kTop, {0, 26}, {540, 56}, {0.5f, 0});
    warn.headerText_TMP = &ui::label(wHead, "", 40, Color::hex(0xc0392b));
    SceneObject& wBody = ui::rect(wPanel, "Body", kTop, {0, 92}, {520, 130}, {0.5f, 0});
    warn.bodyText_TMP = &ui::label(wBody, "", 26, ui::kInk, false);
    auto yes = ui::iconButton(wPanel, "AcceptButton", kBottom, {-90, -70}, 96,
                              "sprites/ui/button_round_accent.svg", "sprites/ui/icon_check.svg");
    yes.button->bind(b.gm, &GameManager::CloseTheShop, "GameManager.CloseTheShop");
    auto no = ui::iconButton(wPanel, "CancelButton", kBottom, {90, -70}, 96,
                             "sprites/ui/button_round.svg", "sprites/ui/icon_close.svg");
    no.button->bind(&warn, &warningMessage::Move_OUT, "warningMessage.Move_OUT");
}

}  // namespace

void buildDialogs(ShopBuild& b) {
    buildPause(b);
    buildWarning(b);
}

}  // namespace tw
