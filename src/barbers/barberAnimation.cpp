/*
 * Controls a barber figure's facing, pose, mouth and hand tool. Facing is the sign of the x scale,
 * and a turn also squashes the y scale and lets it spring back to the height stored in awake,
 * which must therefore run before the first turn. ChangeAnimation and holdTool leave the facing
 * alone, so callers set pose, tool and direction separately.
 */
#include "barbers/barberAnimation.h"

#include <cmath>

#include "daycycle/GameEvents.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "ui_motion/PersonPose.h"

namespace tw {

void barberAnimation::awake() {
    // The figure's own height, before any bounce can change it.
    restHeight = object().transform.localScale.y;
}

void barberAnimation::start() {
    if (!anime) anime = object().getComponent<PersonPose>();
    if (auto* e = GameEvents::current) e->onCloseShop.subscribe(this, &barberAnimation::TurnRight);
    TurnChar(0);
}

void barberAnimation::TurnChar(int a) {
    // Facing the chair (0°) is the drawing's own left-facing side; resting (180°) is mirrored.
    auto& s = object().transform.localScale;
    if (a == 1) {
        // Taking the absolute value first makes repeated turns to the same side harmless; a plain
        // sign flip would turn the figure back.
        s.x = std::abs(s.x);
        facingChair = true;
    } else if (a == 0) {
        s.x = -std::abs(s.x);
        facingChair = false;
    }
    // Values other than 0 and 1 keep the facing but still bounce.
    bounceChar();
}

void barberAnimation::bounceChar() {
    auto& tw = Engine::get().tweens();
    SceneObject& o = object();
    // Uses the stored height, not the present y, so a turn in mid-bounce cannot take a squashed
    // height as the new rest.
    float rest = restHeight;
    tw.cancelAll(o);
    tw.value(rest, rest * 0.87f, 0.15f, [&o](float v) { o.transform.localScale.y = v; })
        .setEase(Ease::OutQuad)
        .setOnComplete([&o, rest] {
            Engine::get().tweens().value(o.transform.localScale.y, rest, 0.15f, [&o](float v) {
                o.transform.localScale.y = v;
            }).setEase(Ease::InQuad);
        });
}

void barberAnimation::ChangeAnimation(int a) {
    if (!anime) anime = object().getComponent<PersonPose>();
    if (!anime) return;
    if (a == 1) {
        anime->play(busy);
        if (mouth) mouth->sprite = focusedMouth;
    } else if (a == 0) {
        anime->play(idle);
        if (mouth) mouth->sprite = happyMouth;
    }
}

void barberAnimation::holdTool(const std::string& tool) {
    if (!handTool || tool == held_) return;
    held_ = tool;
    // A tool without a picture falls back to the resting tool, and the name follows the picture so
    // that the grip fits what is drawn.
    const std::string* picture = &restingTool;
    const std::string* shown = &restingToolName;
    for (auto& [name, file] : toolPictures)
        if (name == tool) {
            picture = &file;
            shown = &name;
        }
    handTool->sprite = *picture;
    // If no grip is listed under the shown name, the hand tool keeps its last position, rotation
    // and scale.
    for (auto& [name, grip] : toolGrips)
        if (name == *shown) {
            Transform& t = handTool->object().transform;
            t.localPosition = grip.position;
            t.localRotation = grip.rotation;
            t.localScale = {grip.scale, grip.scale, 1};
        }
}

}  // namespace tw
