/*
 * Fades the loading panel in or out regardless of the game's time scale, a new call replacing the
 * fade under way.
 */
#include "frontend/LoadingScreen.h"

#include "ui_motion/UiSpeed.h"
#include "frontend/setLanguage.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {

void LoadingScreen::Move(bool in) {
    if (!panel) return;
    SceneObject& p = *panel;
    auto& tw = Engine::get().tweens();
    // Otherwise an earlier fade-out could still finish and deactivate a panel that has just been
    // shown again.
    tw.cancelAll(p);
    if (in) {
        UpdateUI(currentWords().loading + " " + currentWords().YourBarbershop);
        p.setActive(true);
        if (auto* g = p.getComponent<CanvasGroup>()) g->blocksRaycasts = true;
        tw.alpha(p, 1, kPanelSeconds).setIgnoreTimeScale();
    } else {
        // The menu under it answers at once while the panel fades away.
        if (auto* g = p.getComponent<CanvasGroup>()) g->blocksRaycasts = false;
        // The callback runs after Move has returned and refers to the panel object itself, so that
        // object must outlive the fade.
        tw.alpha(p, 0, kPanelSeconds * 2).setIgnoreTimeScale().setOnComplete([&p] { p.setActive(false); });
    }
}

void LoadingScreen::UpdateUI(const std::string& text) {
    if (ls_txt) ls_txt->text = text;
}

}  // namespace tw
