// The intro's hubs: the language tables, and the one object that outlives the intro with the
// advertising wrapper on it.
#include "ads_social/AdsManager.h"
#include "frontend/dontDestroy.h"
#include "frontend/setLanguage.h"
#include "platform/Scene.h"
#include "scenes/build/AdsBuilder.h"
#include "scenes/build/IntroBuild.h"

namespace tw {

IntroBuild::IntroBuild(Scene& s)
    : scene(s), intro(SceneData::load("data/intro.json")), layout(SceneData::load("data/layout.json")) {}

void buildIntroHubs(IntroBuild& b) {
    auto& lang = b.scene.createObject("Language").addComponent<setLanguage>();
    std::string error;
    if (!setLanguage::loadTables(lang._language, error)) throw ContentError(error);
    lang.language_val = 0;

    SceneObject& keep = b.scene.createObject("DontDestroy");
    keep.addComponent<dontDestroy>();
    // A copy brought by a second load of the intro is already on its way out, and what would
    // go under it is there already from the first.
    if (!keep.activeSelf()) return;
    b.survivors = &keep;
    buildAdsManager(b.scene, SceneData::load("data/ads.json"), b.layout, &keep);
}

}  // namespace tw
