// The camera: a rig that moves between the views and a carrier whose z is the zoom.
#include "barbers/CameraZoom.h"
#include "barbers/ZoomOut.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Tween.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {

// Sets up CameraZoom with the camera object, a separate carrier and nine views from the shop data.
// The barber buttons read the zoom's scale and third view to find their places, so this must run
// before they are built.
void buildCamera(ShopBuild& b) {
    SceneObject& camObj = b.scene.createObject("Main Camera");
    camObj.addComponent<Camera>();
    auto& zoom = camObj.addComponent<CameraZoom>();
    SceneObject& carrier = b.scene.createObject("ZoomCarrier");
    zoom.newcam = &carrier;
    zoom.oldcam = &camObj;
    SceneData cam = b.shop.at("camera");
    for (size_t i = 0; i < 9; ++i) zoom.Target[i] = b.world(cam.at("Target").at(i).vec3());
    // Overrides whatever z the data and the conversion gave.
    for (auto& t : zoom.Target) t.z = -10;
    zoom.speed = cam.number("speed");
    if (auto e = easeFromName(cam.string("easeIN"))) zoom.easeIN = *e; else cam.at("easeIN").fail("is no curve name");
    if (auto e = easeFromName(cam.string("easeOut"))) zoom.easeOut = *e; else cam.at("easeOut").fail("is no curve name");
    // Comes after the targets are filled, since it places the view from them.
    zoom.snapToMainMenu();
    b.scene.createObject("ZoomOut").addComponent<ZoomOut>();
    b.zoom = &zoom;
}

}  // namespace tw
