// The loading panel that covers everything while the game's data loads.
#include "barbers/CameraZoom.h"
#include "frontend/LoadingScreen.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {

void buildLoading(ShopBuild& b) {
    SceneObject& top = ui::canvas(b.scene, "LoadingCanvas", 100);
    SceneObject& loading = ui::screenCover(top, "LoadingPanel");
    ui::group(loading);
    ui::image(loading, "", Color::hex(0x1f4e4f));
    SceneObject& loadLogo = ui::rect(loading, "Logo", kCenter, {0, -70}, {700, 130});
    auto& loadLogoText = ui::label(loadLogo, "Trimsworth", 96, ui::kCream);
    loadLogoText.outline = 3;
    loadLogoText.outlineColor = ui::kBrass;
    SceneObject& loadIcon = ui::rect(loading, "Emblem", kCenter, {0, 40}, {72, 72});
    ui::image(loadIcon, "sprites/ui/icon_scissors.svg").preserveAspect = true;
    SceneObject& loadText = ui::rect(loading, "ls_txt", kCenter, {0, 130}, {900, 60});
    auto& loadingScreen = loading.addComponent<LoadingScreen>();
    loadingScreen.panel = &loading;
    loadingScreen.ls_txt = &ui::label(loadText, "", 32, ui::kCream, false);
    loadingScreen.Move(true);
    b.zoom->snapToMainMenu();
}

}  // namespace tw
