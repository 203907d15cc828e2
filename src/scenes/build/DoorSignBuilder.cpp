// The door sign that pops up over the shop at day start and at closing time.
#include "daycycle/GameManager.h"
#include "daycycle/doorSignRotate.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {
namespace {

// One face of the sign: three lines, the last one in the face's accent colour.
SceneObject& buildFace(const SceneData& L, SceneObject& faces, const std::string& name, TextLabel*& top,
                       TextLabel*& mid, TextLabel*& bot) {
    SceneObject& f = ui::fullScreen(faces, name);
    auto& bg = ui::image(f, "sprites/ui/panel.svg", ui::kWhite, 48);
    bg.sliceScale = 0.1f;
    bg.raycastTarget = false;
    SceneObject& t = ui::rect(f, name + "Top", L.at("FaceTop"));
    top = &ui::label(t, "", L.at("FaceTop"));
    SceneObject& m = ui::rect(f, name + "Mid", L.at("FaceMid"));
    mid = &ui::label(m, "", L.at("FaceMid"));
    SceneObject& b = ui::rect(f, name + "Bot", L.at("FaceBot"));
    bot = &ui::label(b, "", L.at("FaceBot"));
    bot->color = ui::color(L.at(name).at("accent"));
    // The sign is shown about three times its size, so its letters may shrink further than
    // the interface's floor and still read large.
    for (TextLabel* l : {top, mid, bot}) l->minFontSize = l->fontSize * 0.55f;
    return f;
}

}  // namespace

void buildDoorSign(ShopBuild& b) {
    // From the middle of the screen, where the shop is: the sign hangs on the wall beside the
    // doors, never over the doorway the first customers walk through.
    SceneData sd = b.shop.at("doorSign");
    const SceneData L = b.layout.at("doorSign");
    ui::Placement at = ui::placement(L.at("DoorSign"));
    at.pos = sd.at("position").vec2();
    SceneObject& sign = ui::rect(*b.canvas, "DoorSign", at);
    auto& signComp = sign.addComponent<doorSignRotate>();
    signComp.rotationSpeed = sd.number("rotationSpeed");
    signComp.openPos = sd.number("openPos");
    signComp.closePos = sd.number("closePos");
    signComp.shownScale = sd.at("shownScale").vec3();
    SceneObject& faces = ui::fullScreen(sign, "Faces");
    signComp.faces = &faces;
    signComp.openFace = &buildFace(L, faces, "OpenFace", signComp.open_top_TMP, signComp.open_mid_TMP,
                                   signComp.open_bot_TMP);
    signComp.closeFace = &buildFace(L, faces, "CloseFace", signComp.close_top_TMP, signComp.close_mid_TMP,
                                    signComp.close_bot_TMP);
    b.gm->doorSign = &signComp;
}

}  // namespace tw
