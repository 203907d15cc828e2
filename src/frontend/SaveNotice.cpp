#include "frontend/SaveNotice.h"

#include <nlohmann/json.hpp>

#include "audio/SoundEffectsManager.h"
#include "ui_motion/UiSpeed.h"
#include "frontend/setLanguage.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {


namespace {
// The loading panel is gone by then (its last step is at 2.25 s), so the notice is read on
// the main menu rather than lost behind the loading texts.
constexpr float kShowAfterSeconds = 2.5f;
}  // namespace

void SaveNotice::awake() {
    claimSlot();
    Engine::get().addDumpProvider("SaveNotice", [this] {
        nlohmann::json j;
        j["shown"] = shown;
        j["visible"] = panel_obj && panel_obj->activeInHierarchy();
        j["body"] = body_TMP ? body_TMP->text : "";
        return j;
    });
}

void SaveNotice::start() {
    if (Engine::get().settings().readOnly()) startRoutine(showAfterLoading());
}

// A disk that fills up, or a file another program keeps locked, can hold saves back at any
// moment of play: the player hears of it once, as soon as it happens.
void SaveNotice::update() {
    if (!shown && Engine::get().settings().savesHeldBack()) Move_IN();
}

void SaveNotice::onDestroy() {
    releaseSlot();
    if (auto* e = Engine::tryGet()) e->removeDumpProvider("SaveNotice");
}

Routine SaveNotice::showAfterLoading() {
    co_await WaitSeconds{kShowAfterSeconds};
    Move_IN();
}

void SaveNotice::Move_IN() {
    if (!panel_obj || shown) return;
    shown = true;
    const Words& w = currentWords();
    if (header_TMP) header_TMP->text = w.attention;
    if (body_TMP) body_TMP->text = Engine::get().settings().readOnly() ? w.saveReadOnly_txt : w.saveHeldBack_txt;
    if (button_TMP) button_TMP->text = w.continue_txt;
    SceneObject& panel = *panel_obj;
    auto& tw = Engine::get().tweens();
    panel.setActive(true);
    tw.cancelAll(panel);
    tw.alpha(panel, 1, kPanelSeconds).setFrom(0.0f).setIgnoreTimeScale();
}

void SaveNotice::BTN_Close() {
    if (!panel_obj) return;
    playSfx("click_sfx");
    SceneObject& panel = *panel_obj;
    auto& tw = Engine::get().tweens();
    tw.cancelAll(panel);
    tw.alpha(panel, 0, kPanelSeconds).setFrom(1.0f).setIgnoreTimeScale().setOnComplete([&panel] {
        panel.setActive(false);
    });
}

}  // namespace tw
