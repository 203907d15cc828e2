#include "frontend/LogoAnimator.h"

#include "ads_social/AdsManager.h"
#include "frontend/Agreements.h"
#include "frontend/LoadingScreen.h"
#include "persistence/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/Ui.h"
#include "ui_motion/UiSpeed.h"

namespace tw {

const char* LogoAnimator::stageName(Stage s) {
    switch (s) {
        case Stage::FadeIn: return "FadeIn";
        case Stage::FadeOut: return "FadeOut";
        case Stage::AgePanel: return "AgePanel";
        case Stage::Loading: return "Loading";
    }
    return "";
}

void LogoAnimator::start() {
    LogoImg_img = object().getComponent<UIImage>();
    auto& tw = Engine::get().tweens();
    SceneObject& logo = object();
    // The scale and the fade run side by side; the scale's end moves the sequence on.
    tw.scale(logo, Idle_tr, duration).setOnComplete([this] { Fade_Out(); });
    Tweens::writeAlpha(logo, 0);
    tw.alpha(logo, 1, duration);
}

void LogoAnimator::Fade_Out() {
    stage_ = Stage::FadeOut;
    auto& tw = Engine::get().tweens();
    SceneObject& logo = object();
    Tweens::writeAlpha(logo, 1);
    tw.alpha(logo, 0, duration);
    tw.scale(logo, FadeOut_tr, duration).setOnComplete([this] { ShowAgreemennts(); });
}

void LogoAnimator::ShowAgreemennts() {
    auto& store = Engine::get().settings();
    if (store.hasKey(AgreementCheckSave)) {
        // An agreement kept without its treatment (taken before the treatment was kept) counts
        // as a child's: the safe side when the answer is unknown.
        const bool child = !store.hasKey(keys::ChildDirected) || store.getInt(keys::ChildDirected) != 0;
        if (AdsManager::ads) AdsManager::ads->setChildDirected(child);
        Loading();
        return;
    }
    stage_ = Stage::AgePanel;
    if (!agreements || !agreements->AgeChecker_obj) return;
    SceneObject& panel = *agreements->AgeChecker_obj;
    panel.setActive(true);
    Tweens::writeAlpha(panel, 0);
    Engine::get().tweens().alpha(panel, 1, kPanelSeconds);
}

void LogoAnimator::Loading() {
    if (stage_ == Stage::Loading) return;  // one load, however often it is asked for
    stage_ = Stage::Loading;
    if (LoadingScreen::ls) LoadingScreen::ls->Move(true);
    startRoutine(LoadShop());
}

Routine LogoAnimator::LoadShop() {
    co_await WaitSeconds{0.5f};
    if (AdsManager::ads) AdsManager::ads->InitializeAds();
    Engine::get().loadScene(Shop_Scene);
}

}  // namespace tw
