#include "ui_motion/PersonPose.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace tw {

void PersonPose::play(const std::string& pose) {
    if (pose == current_ || !poses.count(pose)) return;
    current_ = pose;
    time_ = 0;
    const Pose& p = poses[pose];
    for (auto& [name, obj] : parts) {
        bool hidden = std::find(p.hide.begin(), p.hide.end(), name) != p.hide.end();
        bool elsewhere = std::find(managedElsewhere.begin(), managedElsewhere.end(), name) != managedElsewhere.end();
        if (hidden) obj->setActive(false);
        else if (!elsewhere) obj->setActive(true);
    }
    apply(0);
}

void PersonPose::update() {
    if (current_.empty()) return;
    time_ += Engine::get().time().deltaTime;
    apply(time_);
}

void PersonPose::apply(float t) {
    const Pose& p = poses[current_];
    constexpr float kTwoPi = 6.2831853f;
    float phase = p.cycleSeconds > 0 ? kTwoPi * t / p.cycleSeconds : 0;
    for (auto& [name, obj] : parts) {
        Vec3 rest = restPositions[name];
        auto off = p.offsets.find(name);
        if (off != p.offsets.end()) rest = rest + Vec3{off->second.x, off->second.y, 0};
        if (name == "body" && p.bob > 0) rest.y += p.bob * std::abs(std::sin(phase));
        obj->transform.localPosition = rest;
        float angle = 0;
        auto r = p.rotations.find(name);
        if (r != p.rotations.end()) angle = r->second;
        auto sw = p.swing.find(name);
        if (sw != p.swing.end() && p.cycleSeconds > 0)
            angle += sw->second.amplitude * std::sin(phase + sw->second.phaseDegrees * kTwoPi / 360.0f);
        obj->transform.localRotation = angle;
    }
}

}  // namespace tw
