// The shop as a stage: scenery, the game manager with its doors, the door mat, and the hubs of
// customers and barbers.
#include "barbers/BarberEvents.h"
#include "customers/CustomerEvents.h"
#include "daycycle/GameManager.h"
#include "daycycle/Grade.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {
namespace {

// Each entry of the list becomes one sprite at depth 0, drawn by its own layer and order; an empty
// list adds nothing.
void buildScenery(ShopBuild& b) {
    SceneData scenery = b.shop.at("scenery");
    for (size_t i = 0; i < scenery.size(); ++i) {
        SceneData s = scenery.at(i);
        Vec2 p = s.at("position").vec2();
        b.addSprite(s.string("name"), s.string("sprite"), s.string("layer"), s.at("order").integer(), {p.x, p.y, 0},
                    s.at("pivot").vec2());
    }
}

// The manager's four door positions go through b.world, while addSprite is given the layout's own
// values. Mixing the two would put the doors' movement out of step with their pictures.
void buildDoors(ShopBuild& b, GameManager& gm) {
    SceneData doors = b.shop.at("doors");
    SceneData left = doors.at("leftDoor"), right = doors.at("rightDoor");
    gm.LeftDoorClose = b.world(left.at("LeftDoorClose").vec3());
    gm.LeftDoorOpen = b.world(left.at("LeftDoorOpen").vec3());
    gm.RightDoorClose = b.world(right.at("RightDoorClose").vec3());
    gm.RightDoorOpen = b.world(right.at("RightDoorOpen").vec3());
    gm.doorMoveSeconds = doors.number("moveSeconds");
    int doorOrder = doors.at("order").integer();
    std::string doorLayer = doors.string("layer");
    // Both doors are placed at their closed positions, so the scene opens with the shop shut.
    gm.leftDoor_obj = &b.addSprite("LeftDoor", left.string("sprite"), doorLayer, doorOrder,
                                   left.at("LeftDoorClose").vec3(), {0.5f, 0.5f}).object();
    gm.rightDoor_obj = &b.addSprite("RightDoor", right.string("sprite"), doorLayer, doorOrder,
                                    right.at("RightDoorClose").vec3(), {0.5f, 0.5f}).object();
}

void buildDoorMat(ShopBuild& b) {
    SceneData mat = b.shop.at("doorMatText");
    SceneObject& matObj = b.scene.createObject("DoorMatText");
    Vec2 mp = mat.at("position").vec2();
    // This object is created directly, without addSprite, so its position is converted by hand and
    // its size and width are multiplied by worldScale: a size of 30 at a scale of 0.01 becomes
    // 0.3.
    matObj.transform.localPosition = b.world({mp.x, mp.y, 0});
    auto& matText = matObj.addComponent<WorldText>();
    matText.size = mat.number("size") * b.worldScale;
    matText.maxWidth = mat.number("maxWidth") * b.worldScale;
    matText.color = mat.at("color").color();
    matText.orderInLayer = mat.at("order").integer();
    // No words are set here; the text is reached later through this pointer.
    b.matText = &matText;
}

}  // namespace

// The manager must exist before buildDoors, which writes into it. It is also left in `b`, with a
// Grade in the scene, for buildUpgradeHud to connect to the bar.
void buildWorld(ShopBuild& b) {
    buildScenery(b);
    auto& gm = b.scene.createObject("GameManager").addComponent<GameManager>();
    b.gm = &gm;
    buildDoors(b, gm);
    gm.barberExp = b.shop.number("barberExp");
    buildDoorMat(b);
    b.scene.createObject("CustomerEvents").addComponent<CustomerEvents>();
    b.scene.createObject("BarberEvents").addComponent<BarberEvents>();
    b.scene.createObject("Grade").addComponent<Grade>();
}

}  // namespace tw
