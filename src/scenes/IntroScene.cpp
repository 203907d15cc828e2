/*
 * Assembles the scene by passing one IntroBuild through the build steps in turn, so they share its
 * scene and layout.
 */
#include "scenes/IntroScene.h"

#include "frontend/LoadingScreen.h"
#include "scenes/build/IntroBuild.h"
#include "scenes/build/LoadingPanel.h"

namespace tw {

void buildIntroLoading(IntroBuild& b) { buildLoadingPanel(b.scene, b.layout.at("loading"), false); }

void buildIntroScene(Scene& scene) {
    IntroBuild b(scene);
    buildIntroHubs(b);
    buildIntroLogo(b);
    buildIntroAgePanel(b);
    buildIntroLoading(b);
    buildIntroProbes(b);
}

}  // namespace tw
