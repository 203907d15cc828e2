// The pause panel, the warning before abandoning the day, and the question before a reset.
#include <cmath>

#include "daycycle/GameManager.h"
#include "daycycle/inGamePausePanel.h"
#include "frontend/resetGamePanel.h"
#include "frontend/warningMessage.h"
#include "persistence/SaveGame.h"
#include "platform/Animator.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {
namespace {

// b.pausePanel and b.gm must be set before this runs, as both are dereferenced here. The manager
// and the panel component are given the same root object, so they show and hide one and the same
// thing.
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
    // Both captions are built empty and their labels handed to the panel component, which is where
    // the words have to come from.
    auto cont = ui::textButton(pBox, "ContinueButton", L.at("ContinueButton"), "sprites/ui/button_teal.svg", "");
    cont.button->bind(&pausePanel, &inGamePausePanel::BTN_UnPause, "inGamePausePanel.BTN_UnPause");
    pausePanel.continueBtnText_TMP = cont.label;
    auto back = ui::textButton(pBox, "ReturnButton", L.at("ReturnButton"), "sprites/ui/button_accent.svg", "");
    back.button->bind(b.gm, &GameManager::BTN_StopDay, "GameManager.BTN_StopDay");
    pausePanel.closeBtnText_TMP = back.label;
}

// A modal panel over a dimmed screen: the dimming covers the screen and fades, while the box
// in the middle of it grows and shrinks.
struct Modal {
    // Parent of the box: while this is inactive the box cannot be seen, whatever its own state.
    SceneObject* dim;
    SceneObject* box;
};
// Builds both parts switched off, each with its own group, so the dimming and the box can be faded
// apart from each other. To show the dialog, its owner must activate both and bring the box up
// from zero scale.
Modal modal(ShopBuild& b, const std::string& name, const SceneData& boxEntry) {
    SceneObject& dim = ui::screenCover(*b.canvas, name);
    ui::group(dim);
    ui::image(dim, "sprites/ui/blur_overlay.svg");
    dim.setActive(false);
    SceneObject& box = ui::rect(dim, "Box", boxEntry);
    ui::group(box);
    ui::image(box, "sprites/ui/panel.svg", ui::kWhite, 48);
    box.transform.localScale = {0, 0, 0};
    box.setActive(false);
    return {&dim, &box};
}

// The component sits on a scene object of its own and not on the panel, so it stays active while
// the panel it controls is switched off.
void buildWarning(ShopBuild& b) {
    const SceneData L = b.layout.at("dialogs");
    auto& warn = b.scene.createObject("warningMessage").addComponent<warningMessage>();
    Modal m = modal(b, "WarningPanel", L.at("WarningPanel/Box"));
    warn._gameObject_obj = m.box;
    warn.dim_obj = m.dim;
    SceneObject& wPanel = *m.box;
    SceneObject& wHead = ui::rect(wPanel, "Header", L.at("Header"));
    warn.headerText_TMP = &ui::label(wHead, "", L.at("Header"));
    SceneObject& wBody = ui::rect(wPanel, "Body", L.at("Body"));
    warn.bodyText_TMP = &ui::label(wBody, "", L.at("Body"));
    auto yes = ui::iconButton(wPanel, "AcceptButton", L.at("AcceptButton"), "sprites/ui/button_round_accent.svg", "sprites/ui/icon_check.svg");
    // Accepting goes straight to the manager, while cancelling goes to the warning component;
    // closing the dialog after an accept is therefore not wired here.
    yes.button->bind(b.gm, &GameManager::CloseTheShop, "GameManager.CloseTheShop");
    auto no = ui::iconButton(wPanel, "CancelButton", L.at("CancelButton"), "sprites/ui/button_round.svg", "sprites/ui/icon_close.svg");
    no.button->bind(&warn, &warningMessage::Move_OUT, "warningMessage.Move_OUT");
}

// The panel holds two sibling groups in one box, the question with its answers and the busy
// display. The component gets a pointer to each, so it can swap one for the other without closing
// the box.
void buildResetPanel(ShopBuild& b) {
    const SceneData L = b.layout.at("resetPanel");
    auto& panel = b.scene.createObject("resetGamePanel").addComponent<resetGamePanel>();
    Modal m = modal(b, "ResetPanel", L.at("Box"));
    panel._gameObject = m.box;
    panel.dim_obj = m.dim;
    // The link is made only if a SaveGame is already in the scene, so it has to be created before
    // the dialogs are built. Without one the panel is still built, only unlinked.
    if (auto* save = b.scene.findObjectOfType<SaveGame>(true)) save->ResetPanel_obj = m.box;
    SceneObject& box = *m.box;
    // The question and its two answers go away together once the reset is confirmed.
    SceneObject& asking = ui::fullScreen(box, "Asking");
    panel.resetBTNPanel_obj = &asking;
    SceneObject& head = ui::rect(asking, "Header", L.at("Header"));
    panel.resetHeader_TMP = &ui::label(head, "", L.at("Header"));
    panel.resetHeader_TMP->minFontSize = ui::kTextFloor;
    SceneObject& question = ui::rect(asking, "Question", L.at("Question"));
    panel.resetSubHeader_TMP = &ui::label(question, "", L.at("Question"));
    panel.resetSubHeader_TMP->minFontSize = ui::kTextFloor;
    SceneObject& buttons = ui::rect(asking, "Buttons", L.at("Buttons"));
    auto yes = ui::textButton(buttons, "ConfirmButton", L.at("ConfirmButton"), "sprites/ui/button_accent.svg", "");
    yes.button->bind(&panel, &resetGamePanel::BTN_ResetGame, "resetGamePanel.BTN_ResetGame");
    yes.label->minFontSize = ui::kTextFloor;
    panel.resetContinueBTN_TMP = yes.label;
    auto no = ui::textButton(buttons, "CancelButton", L.at("CancelButton"), "sprites/ui/button_teal.svg", "");
    no.button->bind(&panel, &resetGamePanel::BTN_BackReset, "resetGamePanel.BTN_BackReset");
    no.label->minFontSize = ui::kTextFloor;
    panel.resetCancelBTN_TMP = no.label;

    // While the reset runs: the scissors at work and the busy word, over the squashed panel.
    SceneObject& busy = ui::rect(box, "Busy", L.at("Busy"));
    // Starts hidden, since the box opens on the question.
    busy.setActive(false);
    panel.resetAnimePanel_obj = &busy;
    SceneData iconAt = L.at("BusyIcon");
    SceneObject& icon = ui::rect(busy, "Icon", iconAt);
    auto& scissors = ui::image(icon, "sprites/ui/icon_scissors.svg");
    scissors.preserveAspect = true;
    auto& snip = icon.addComponent<Animator>();
    float degrees = iconAt.number("snipDegrees");
    // The image is captured by reference. It lives on the same object as the animator that runs
    // this function, so the two share one lifetime.
    snip.addState("snip", {iconAt.number("snipSeconds"), true, [&scissors, degrees](SceneObject&, float t) {
                               // Two full swings in each cycle: at t = 0.125 the sine is 1 and the
                               // scissors stand at +degrees, at 0.375 at -degrees. The angle is
                               // back at zero when t reaches 1, so the loop restarts without a
                               // jump.
                               scissors.rotation = degrees * std::sin(2 * 6.2831853f * t);
                           }, "", true});
    snip.play("snip");
    SceneObject& word = ui::rect(busy, "Label", L.at("BusyLabel"));
    panel.resetAnime_TMP = &ui::label(word, "", L.at("BusyLabel"));
    panel.resetAnime_TMP->minFontSize = ui::kTextFloor;
}

}  // namespace

// Expects the canvas, the manager, the pause panel and the layout to be in place already. The
// three builders share no results with each other.
void buildDialogs(ShopBuild& b) {
    buildPause(b);
    buildWarning(b);
    buildResetPanel(b);
}

}  // namespace tw
