// The loading panel that covers everything while the game's data loads.
#include <cmath>

#include "barbers/CameraZoom.h"
#include "frontend/LoadingScreen.h"
#include "platform/Animator.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/LoadingPanel.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {

LoadingScreen& buildLoadingPanel(Scene& scene, const SceneData& L, bool shown) {
    SceneObject& top = ui::canvas(scene, "LoadingCanvas", 100);
    SceneObject& loading = ui::screenCover(top, "LoadingPanel");
    ui::group(loading, shown ? 1 : 0);
    ui::image(loading, "", ui::color(L.at("LoadingPanel").at("color")));
    SceneObject& loadLogo = ui::rect(loading, "Logo", L.at("Logo"));
    ui::label(loadLogo, "Trimsworth", L.at("Logo"));
    SceneData emblem = L.at("Emblem");
    SceneObject& loadIcon = ui::rect(loading, "Emblem", emblem);
    auto& scissors = ui::image(loadIcon, "sprites/ui/icon_scissors.svg");
    scissors.preserveAspect = true;
    // The scissors snip and hop while the shop loads, so the screen is plainly alive. Real time:
    // the loading panel is up before the game clock runs.
    auto& snip = loadIcon.addComponent<Animator>();
    float restY = loadIcon.transform.localPosition.y;
    float degrees = emblem.number("snipDegrees"), height = emblem.number("hop"), swell = emblem.number("hopScale");
    snip.addState("snip", {emblem.number("snipSeconds"), true, [&scissors, restY, degrees, height, swell](SceneObject& o, float t) {
                               float phase = t * 6.2831853f;
                               scissors.rotation = degrees * std::sin(2 * phase);
                               float hop = std::abs(std::sin(phase));
                               o.transform.localPosition.y = restY - height * hop;
                               float k = 1 + swell * hop;
                               o.transform.localScale = {k, k, 1};
                           }, "", true});
    snip.play("snip");
    SceneObject& loadText = ui::rect(loading, "ls_txt", L.at("ls_txt"));
    // On the canvas, which stays active, so that the panel is reachable while it is hidden.
    auto& loadingScreen = top.addComponent<LoadingScreen>();
    loadingScreen.panel = &loading;
    loadingScreen.ls_txt = &ui::label(loadText, "", L.at("ls_txt"));
    if (shown)
        loadingScreen.Move(true);
    else
        loading.setActive(false);
    return loadingScreen;
}

void buildLoading(ShopBuild& b) {
    buildLoadingPanel(b.scene, b.layout.at("loading"), true);
    b.zoom->snapToMainMenu();
}

}  // namespace tw
