// The intro's backdrop and the studio logo, which runs the intro's sequence.
#include "frontend/LogoAnimator.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/IntroBuild.h"

namespace tw {

void buildIntroLogo(IntroBuild& b) {
    SceneObject& canvas = ui::canvas(b.scene, "IntroCanvas", 0);
    b.canvas = &canvas;
    SceneObject& backdrop = ui::screenCover(canvas, "Backdrop");
    ui::image(backdrop, "", ui::color(b.intro.at("backdrop").at("color")));

    const SceneData L = b.intro.at("logo");
    SceneObject& logo = ui::rect(canvas, "Logo", L);
    ui::group(logo, 0);
    auto& img = ui::image(logo, L.string("sprite"));
    img.preserveAspect = true;
    img.raycastTarget = false;
    const SceneData N = b.intro.at("studioName");
    // The name grows and fades with the mark: it sits under the logo's object.
    SceneObject& name = ui::rect(logo, "StudioName", N);
    ui::label(name, N.string("text"), N);
    logo.transform.localScale = L.at("startScale").vec3();

    auto& anim = logo.addComponent<LogoAnimator>();
    anim.Idle_tr = L.at("Idle_tr").vec3();
    anim.FadeOut_tr = L.at("FadeOut_tr").vec3();
    b.logo = &anim;
}

}  // namespace tw
