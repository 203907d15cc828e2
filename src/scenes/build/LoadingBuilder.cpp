// The loading panel that covers everything while the game's data loads.
#include "barbers/CameraZoom.h"
#include "frontend/LoadingScreen.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {

void buildLoading(ShopBuild& b) {
    const SceneData L = b.layout.at("loading");
    SceneObject& top = ui::canvas(b.scene, "LoadingCanvas", 100);
    SceneObject& loading = ui::screenCover(top, "LoadingPanel");
    ui::group(loading);
    ui::image(loading, "", ui::color(L.at("LoadingPanel").at("color")));
    SceneObject& loadLogo = ui::rect(loading, "Logo", L.at("Logo"));
    auto& loadLogoText = ui::label(loadLogo, "Trimsworth", L.at("Logo"));
    loadLogoText.outline = 3;
    loadLogoText.outlineColor = ui::kBrass;
    SceneObject& loadIcon = ui::rect(loading, "Emblem", L.at("Emblem"));
    ui::image(loadIcon, "sprites/ui/icon_scissors.svg").preserveAspect = true;
    SceneObject& loadText = ui::rect(loading, "ls_txt", L.at("ls_txt"));
    auto& loadingScreen = loading.addComponent<LoadingScreen>();
    loadingScreen.panel = &loading;
    loadingScreen.ls_txt = &ui::label(loadText, "", L.at("ls_txt"));
    loadingScreen.Move(true);
    b.zoom->snapToMainMenu();
}

}  // namespace tw
