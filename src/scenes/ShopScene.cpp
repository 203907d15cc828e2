/*
 * Assembles the playing scene by passing one shared ShopBuild through a fixed list of builder
 * functions, and registers the two game scenes with the engine by name.
 */
#include "scenes/ShopScene.h"

#include "platform/Engine.h"
#include "scenes/IntroScene.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {

void buildShopScene(Scene& scene) {
    // The same b goes through each call below, so moving a call changes what is already built when
    // it runs.
    ShopBuild b(scene);
    buildHubs(b);
    buildCamera(b);
    buildWorld(b);
    buildStations(b);
    buildCustomers(b);
    buildBarberCrew(b);
    buildProgress(b);
    buildHud(b);
    buildCuttingMenu(b);
    buildShopItems(b);
    buildBarberButtons(b);
    buildDoorSign(b);
    buildUpgradeHud(b);
    buildMainMenu(b);
    buildHelp(b);
    buildShopPanel(b);
    buildShopPages(b);
    buildCatalogue(b);
    buildReport(b);
    buildBarberMenu(b);
    buildDialogs(b);
    buildLiveTexts(b);
    buildLoading(b);
    buildSaveNotice(b);
    buildAds(b);
    buildScriptProbes(b);
}

void registerGameScenes() {
    Engine::get().registerScene("Intro", buildIntroScene);
    Engine::get().registerScene("Shop", buildShopScene);
}

}  // namespace tw
