// What scripts and tests read of the intro in the dump: where the sequence is, the age panel,
// the loading panel and the advertising settings the age gave.
#include <nlohmann/json.hpp>

#include "ads_social/AdsManager.h"
#include "frontend/AgeSelection.h"
#include "frontend/Agreements.h"
#include "frontend/LoadingScreen.h"
#include "frontend/LogoAnimator.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "scenes/IntroProbes.h"
#include "scenes/build/IntroBuild.h"

namespace tw {

void buildIntroProbes(IntroBuild& b) {
    b.scene.createObject("IntroProbes").addComponent<IntroProbes>();
    auto& e = Engine::get();
    e.addDumpProvider("LogoAnimator", [] {
        auto* l = LogoAnimator::GET;
        if (!l) return nlohmann::json::object();
        SceneObject& o = l->object();
        return nlohmann::json{{"stage", LogoAnimator::stageName(l->stage())},
                              {"alpha", Tweens::readAlpha(o)},
                              {"scale", o.transform.localScale.x}};
    });
    e.addDumpProvider("Agreements", [] {
        auto* a = Agreements::GET;
        if (!a) return nlohmann::json::object();
        return nlohmann::json{{"AgeChecker_obj", a->AgeChecker_obj && a->AgeChecker_obj->activeSelf()},
                              {"Age", a->Age},
                              {"Header_Text", a->Header_Text ? a->Header_Text->text : ""},
                              {"Important_Text", a->Important_Text ? a->Important_Text->text : ""}};
    });
    e.addDumpProvider("AgeSelection", [] {
        auto* a = Agreements::GET;
        AgeSelection* s = a ? a->AgeSelect : nullptr;
        if (!s) return nlohmann::json::object();
        return nlohmann::json{{"Age", s->Age ? s->Age->text : ""}, {"value", s->slider ? s->slider->value : 0}};
    });
    // These read class-wide slots that the shop fills in turn, so they stay.
    e.addDumpProvider("LoadingScreen", [] {
        auto* l = LoadingScreen::ls;
        if (!l) return nlohmann::json::object();
        return nlohmann::json{{"ls_txt", l->ls_txt ? l->ls_txt->text : ""},
                              {"shown", l->panel && l->panel->activeSelf()}};
    });
    // "AdsManager" is the advertising builder's own.
}

}  // namespace tw
