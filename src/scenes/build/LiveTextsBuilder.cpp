// Texts that follow the language: the report title and the door mat.
#include "platform/Scene.h"
#include "scenes/LiveTexts.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {

void buildLiveTexts(ShopBuild& b) {
    auto& live = b.scene.createObject("LiveTexts").addComponent<LiveTexts>();
    live.reportTitle = b.reportTitle;
    live.mat = b.matText;
}

}  // namespace tw
