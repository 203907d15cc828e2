/*
 * Turns a named pose into a flat list of part motions and places the parts from it on each update.
 * play() does the lookups by name once and applies time 0 straight away; update() then advances
 * the time. apply() works from the stored rest values, not from the previous frame, so nothing
 * drifts over a long loop.
 */
#include "ui_motion/PersonPose.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace tw {

void PersonPose::play(const std::string& pose) {
    // Asking again for the current pose does not restart its cycle, and an unknown name leaves the
    // current pose running.
    if (pose == current_ || !poses.count(pose)) return;
    current_ = pose;
    time_ = 0;
    const Pose& p = poses[pose];
    constexpr float kTwoPi = 6.2831853f;
    motion_.clear();
    body_ = nullptr;
    cycleSeconds_ = p.cycleSeconds;
    bob_ = p.bob;
    for (auto& [name, obj] : parts) {
        bool hidden = std::find(p.hide.begin(), p.hide.end(), name) != p.hide.end();
        bool elsewhere = std::find(managedElsewhere.begin(), managedElsewhere.end(), name) != managedElsewhere.end();
        if (hidden) obj->setActive(false);
        else if (!elsewhere) obj->setActive(true);
        PartMotion m{obj, restPositions[name], 0, 0, 0, false};
        auto off = p.offsets.find(name);
        if (off != p.offsets.end()) m.rest = m.rest + Vec3{off->second.x, off->second.y, 0};
        auto r = p.rotations.find(name);
        if (r != p.rotations.end()) m.angle = r->second;
        auto sw = p.swing.find(name);
        if (sw != p.swing.end() && p.cycleSeconds > 0) {
            m.swings = true;
            m.swingAmplitude = sw->second.amplitude;
            m.swingPhase = sw->second.phaseDegrees * kTwoPi / 360.0f;
        }
        if (name == "body") body_ = obj;
        motion_.push_back(m);
    }
    apply(0);
}

void PersonPose::update() {
    if (current_.empty()) return;
    time_ += Engine::get().time().deltaTime;
    apply(time_);
}

void PersonPose::apply(float t) {
    constexpr float kTwoPi = 6.2831853f;
    float phase = cycleSeconds_ > 0 ? kTwoPi * t / cycleSeconds_ : 0;
    for (auto& m : motion_) {
        Vec3 rest = m.rest;
        // The absolute sine peaks twice per cycle: with a 1 s cycle and a bob of 4, y gains 4 at
        // 0.25 s and again at 0.75 s.
        if (m.obj == body_ && bob_ > 0) rest.y += bob_ * std::abs(std::sin(phase));
        m.obj->transform.localPosition = rest;
        float angle = m.angle;
        if (m.swings) angle += m.swingAmplitude * std::sin(phase + m.swingPhase);
        m.obj->transform.localRotation = angle;
    }
}

}  // namespace tw
