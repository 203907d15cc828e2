// The door sign that pops up over the shop at day start and at closing time.
#include "daycycle/GameManager.h"
#include "daycycle/doorSignRotate.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {
namespace {

SceneObject& buildFace(SceneObject& faces, const std::string& name, Color accent, TextLabel*& top, TextLabel*& mid,
                       TextLabel*& bot) {
    SceneObject& f = ui::fullScreen(faces, name);
    auto& bg = ui::image(f, "sprites/ui/panel.svg", ui::kWhite, 48);
    bg.sliceScale = 0.1f;
    bg.raycastTarget = false;
    SceneObject& t = ui::rect(f, name + "Top", kTop, {0, 8}, {88, 16}, {0.5f, 0});
    top = &ui::label(t, "", 12, ui::kTealDark);
    SceneObject& m = ui::rect(f, name + "Mid", kTop, {0, 25}, {88, 14}, {0.5f, 0});
    mid = &ui::label(m, "", 10, ui::kInk, false);
    SceneObject& b = ui::rect(f, name + "Bot", kTop, {0, 41}, {90, 34}, {0.5f, 0});
    bot = &ui::label(b, "", 24, accent);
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
    SceneObject& sign = ui::rect(*b.canvas, "DoorSign", kCenter, sd.at("position").vec2(), {100, 84});
    auto& signComp = sign.addComponent<doorSignRotate>();
    signComp.rotationSpeed = sd.number("rotationSpeed");
    signComp.openPos = sd.number("openPos");
    signComp.closePos = sd.number("closePos");
    signComp.shownScale = sd.at("shownScale").vec3();
    SceneObject& faces = ui::fullScreen(sign, "Faces");
    signComp.faces = &faces;
    signComp.openFace = &buildFace(faces, "OpenFace", Color::hex(0x2f8f5b), signComp.open_top_TMP,
                                   signComp.open_mid_TMP, signComp.open_bot_TMP);
    signComp.closeFace = &buildFace(faces, "CloseFace", Color::hex(0xc0392b), signComp.close_top_TMP,
                                    signComp.close_mid_TMP, signComp.close_bot_TMP);
    b.gm->doorSign = &signComp;
}

}  // namespace tw
