/*
 * Loads the scene's data files and turns art units into world units for the builders. The
 * constructor fixes the scale that addSprite then applies.
 */
#include "scenes/build/ShopBuild.h"

#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"
#include "ui_motion/StrechTextOBJ.h"

namespace tw {

ShopBuild::ShopBuild(Scene& s)
    : scene(s), shop(SceneData::load("data/shop.json")), rig(SceneData::load("data/people_rig.json")),
      upgrade(SceneData::load("data/upgrade_shop.json")), layout(SceneData::load("data/layout.json")) {
    worldScale = shop.number("worldScale");
    // addSprite divides by the scale, so zero must not get through.
    if (worldScale <= 0) shop.at("worldScale").fail("must be above 0");
}

SpriteRenderer& ShopBuild::addSprite(const std::string& name, const std::string& sprite,
                                     const std::string& layer, int order, Vec3 pos, Vec2 pivot) {
    SceneObject& o = scene.createObject(name);
    o.transform.localPosition = world(pos);
    auto& sr = o.addComponent<SpriteRenderer>();
    // Scales the picture along with its position: at worldScale 2, 50 pixels fill a unit, so a
    // 100-pixel image spans 2.
    sr.pixelsPerUnit = 100 / worldScale;
    sr.sprite = sprite;
    sr.sortingLayer = layer;
    sr.orderInLayer = order;
    sr.pivot = pivot;
    return sr;
}

StrechTextOBJ& stretchLabel(TextLabel& label) {
    auto& st = label.object().addComponent<StrechTextOBJ>();
    st.text = &label;
    // Copies the label's present colour, so set that first.
    st.BaseColor = label.color;
    return st;
}

}  // namespace tw
